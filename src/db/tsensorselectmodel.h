#pragma once

#include "tsensor.h"

#include <QImage>
#include <QSqlTableModel>
#include <QStringList>

#include <functional>
#include <memory>

class TSensorParamSelector;

// The sensor catalogue as the sensor-template picker shows it: the Sensors table of the "Sensors" connection,
// narrowed to the current station's family and by the user's manufacturer and interface filters, with the
// current sensor, its interfaces and the parameters the family's templates offer for it (through the installed
// TSensorParamSelector, which this model owns). Stored texts are the catalogue's own words; the properties
// hand them out translated. Main thread only.
class TSensorSelectModel : public QSqlTableModel
{
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY sensorChanged)
    Q_PROPERTY(int id READ id NOTIFY sensorChanged)
    Q_PROPERTY(QStringList models READ models NOTIFY modelsChanged)
    Q_PROPERTY(QString model READ model NOTIFY sensorChanged)
    Q_PROPERTY(QString manufacturer READ manufacturer NOTIFY sensorChanged)
    Q_PROPERTY(QStringList interfaces READ interfaces NOTIFY interfacesChanged)
    Q_PROPERTY(QString interface READ interface WRITE setInterface NOTIFY interfaceChanged)
    Q_PROPERTY(QStringList params READ params NOTIFY paramsChanged)
    Q_PROPERTY(QString param READ param WRITE setParamName NOTIFY paramChanged)
    Q_PROPERTY(QString description READ description NOTIFY sensorChanged)
    Q_PROPERTY(QImage image READ image NOTIFY sensorChanged)
    Q_PROPERTY(QStringList manufacturerFilters READ manufacturerFilters NOTIFY manufacturerFiltersChanged)
    Q_PROPERTY(QString manufacturerFilter READ manufacturerFilter WRITE setManufacturerFilter NOTIFY manufacturerFilterChanged)
    Q_PROPERTY(QStringList interfaceFilters READ interfaceFilters NOTIFY interfaceFiltersChanged)
    Q_PROPERTY(QString interfaceFilter READ interfaceFilter WRITE setInterfaceFilter NOTIFY interfaceFilterChanged)

public:
    explicit TSensorSelectModel(QObject *parent = nullptr);
    ~TSensorSelectModel() override;

    // Where the family condition reads the current station's type; start-up points it at the station table
    // model's current record. Without one, getStationFilter logs and gives no condition.
    using StationTypeSource = std::function<QString()>;
    void setStationTypeSource(StationTypeSource source) { m_stationTypeSource = std::move(source); }

    // Takes ownership; the previous selector is deleted.
    void setParamSelector(TSensorParamSelector *selector);
    TSensorParamSelector *paramSelector() const { return m_selector.get(); }

    const TSensor &currentSensor() const { return m_sensor; }
    TSensor sensorAt(int row) const;
    QString getStationFilter() const;
    static void initializeTables();

    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int idx);
    int id() const { return m_sensor.id; }
    QStringList models() const;
    QString model() const;
    QString manufacturer() const;
    QStringList interfaces() const;
    QString interface() const;
    void setInterface(const QString &text);
    QStringList params() const;
    QString param() const;
    // The selected parameter as the catalogue stores it (param() shows it translated).
    QString untranslatedParam() const { return m_param; }
    // The selected interface as the catalogue stores it (interface() shows it translated).
    QString untranslatedInterface() const { return m_interface; }
    void setParamName(const QString &text);
    QString description() const;
    QImage image() const;
    QStringList manufacturerFilters() const;
    QString manufacturerFilter() const;
    void setManufacturerFilter(const QString &text);
    QStringList interfaceFilters() const;
    QString interfaceFilter() const;
    void setInterfaceFilter(const QString &text);

    // Reads every row of the (filtered) catalogue at once: SQLite gives no row count, and a model that holds
    // only the first batch would hide sensors from the lists, the filters and the selection.
    bool select() override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

public slots:
    void initialize();
    void selectSensorByIdAndParam(int id, const QString &paramName);
    void selectSensorByIdAndParam(int id) { selectSensorByIdAndParam(id, QString()); }
    void addSensor();
    void addSensor(TSensor &s);
    bool removeSensor(int idx);

signals:
    void sensorChanged();
    void modelsChanged();
    void interfacesChanged();
    void interfaceChanged();
    void paramsChanged();
    void paramChanged();
    void manufacturerFiltersChanged();
    void manufacturerFilterChanged();
    void interfaceFiltersChanged();
    void interfaceFilterChanged();
    void reselect(int idx);

private:
    QStringList paramList(int sensorId, const QString &interface) const;
    void narrowInterfaces(const QStringList &sensorInterfaces);
    void rebuildModels();
    void rebuildManufacturerFilters();
    void rebuildInterfaceFilters();
    // The conditions in force: family, interface word, manufacturer (escaped by the database driver).
    QStringList baseConditions() const;
    void applyFilter(const QStringList &conditions);
    static QString mapText(const QStringList &list, const QString &text, const char *context);

    TSensor m_sensor;
    int m_currentIndex = -1;
    QStringList m_models;
    QStringList m_interfaces;
    QString m_interface;
    QStringList m_params;
    QString m_param;
    std::unique_ptr<TSensorParamSelector> m_selector;
    QStringList m_manufacturerFilters;
    QString m_manufacturerFilter;
    QStringList m_interfaceFilters;
    QString m_interfaceFilter;
    StationTypeSource m_stationTypeSource;
};
