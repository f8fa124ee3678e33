#pragma once

#include <QHash>
#include <QQuickItem>
#include <QString>
#include <QStringList>

// The model item of "LatLonDlg.qml": a latitude and a longitude, each both as decimal degrees (negative south
// and west) and as degrees, minutes, seconds, tenths of a second and a hemisphere, kept in step while the user
// types in either form.
//
// Writing a decimal text splits it into its parts and announces the parts and the hemisphere (not the decimal,
// which the user is typing); writing a part or the hemisphere composes the decimal and announces only that.
// So the form the user is not typing in follows at once, without feedback. Every setter keeps the dialog's
// bounds (|latitude| <= 90, |longitude| <= 180, degrees <= 90 or 180, minutes and seconds <= 59, tenths <= 9),
// whatever the document let through. The seconds are rounded to the nearest tenth with the carry into the
// minutes and degrees, so a value never shows 60 seconds. Main thread only.
class TLatLonDlg : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString latitude READ latitude WRITE setLatitude NOTIFY latitudeChanged)
    Q_PROPERTY(double latitudeDegrees READ latitudeDegrees WRITE setLatitudeDegrees NOTIFY latitudeDegreesChanged)
    Q_PROPERTY(double latitudeMinutes READ latitudeMinutes WRITE setLatitudeMinutes NOTIFY latitudeMinutesChanged)
    Q_PROPERTY(double latitudeSeconds READ latitudeSeconds WRITE setLatitudeSeconds NOTIFY latitudeSecondsChanged)
    Q_PROPERTY(double latitudeFractionalSeconds READ latitudeFractionalSeconds WRITE setLatitudeFractionalSeconds
                   NOTIFY latitudeFractionalSecondsChanged)
    Q_PROPERTY(QStringList latitudeSigns READ latitudeSigns WRITE setLatitudeSigns NOTIFY latitudeSignsChanged)
    Q_PROPERTY(QString latitudeSign READ latitudeSign WRITE setLatitudeSign NOTIFY latitudeSignChanged)
    Q_PROPERTY(QString longitude READ longitude WRITE setLongitude NOTIFY longitudeChanged)
    Q_PROPERTY(double longitudeDegrees READ longitudeDegrees WRITE setLongitudeDegrees NOTIFY longitudeDegreesChanged)
    Q_PROPERTY(double longitudeMinutes READ longitudeMinutes WRITE setLongitudeMinutes NOTIFY longitudeMinutesChanged)
    Q_PROPERTY(double longitudeSeconds READ longitudeSeconds WRITE setLongitudeSeconds NOTIFY longitudeSecondsChanged)
    Q_PROPERTY(double longitudeFractionalSeconds READ longitudeFractionalSeconds WRITE setLongitudeFractionalSeconds
                   NOTIFY longitudeFractionalSecondsChanged)
    Q_PROPERTY(QStringList longitudeSigns READ longitudeSigns WRITE setLongitudeSigns NOTIFY longitudeSignsChanged)
    Q_PROPERTY(QString longitudeSign READ longitudeSign WRITE setLongitudeSign NOTIFY longitudeSignChanged)

public:
    static constexpr double MaxLatitude = 90;
    static constexpr double MaxLongitude = 180;

    // An angle as the dialog shows it: whole degrees, minutes and seconds, tenths of a second, of |value|.
    struct Parts
    {
        double degrees = 0;
        double minutes = 0;
        double seconds = 0;
        double tenths = 0;
    };
    // |value| split, the seconds rounded to the nearest tenth with the carry made (0.9999999 -> 1 0 0 0).
    static Parts decompose(double value);
    // degrees + minutes / 60 + (seconds + tenths / 10) / 3600.
    static double compose(const Parts &parts);

    // A decimal-degree text as typed: an optional minus, digits and one decimal part after "." or "," (blanks
    // around it and an exponent, as number formatting may give, are taken too). The number, or false in ok for
    // any other text.
    static double readDegrees(const QString &text, bool *ok);

    explicit TLatLonDlg(QQuickItem *parent = nullptr);

    // A part typed into its field (property: "latitudeMinutes", "longitudeDegrees", ...): a whole number within
    // the field's bound is taken as the setter takes it; another text changes nothing, and once editing is
    // finished it is refused with a message naming the range, the part goes back to what it was before the
    // editing began (a number taken on the way, "9" of "95", does not stay) and the field shows it.
    Q_INVOKABLE void typePart(const QString &property, const QString &text, bool finished);

    QString latitude() const;
    void setLatitude(const QString &text);
    double latitudeDegrees() const { return m_latitudeParts.degrees; }
    void setLatitudeDegrees(double value);
    double latitudeMinutes() const { return m_latitudeParts.minutes; }
    void setLatitudeMinutes(double value);
    double latitudeSeconds() const { return m_latitudeParts.seconds; }
    void setLatitudeSeconds(double value);
    double latitudeFractionalSeconds() const { return m_latitudeParts.tenths; }
    void setLatitudeFractionalSeconds(double value);
    QStringList latitudeSigns() const { return m_latitudeSigns; }
    void setLatitudeSigns(const QStringList &signs);
    QString latitudeSign() const { return m_latitudeSign; }
    void setLatitudeSign(const QString &sign);

    QString longitude() const;
    void setLongitude(const QString &text);
    double longitudeDegrees() const { return m_longitudeParts.degrees; }
    void setLongitudeDegrees(double value);
    double longitudeMinutes() const { return m_longitudeParts.minutes; }
    void setLongitudeMinutes(double value);
    double longitudeSeconds() const { return m_longitudeParts.seconds; }
    void setLongitudeSeconds(double value);
    double longitudeFractionalSeconds() const { return m_longitudeParts.tenths; }
    void setLongitudeFractionalSeconds(double value);
    QStringList longitudeSigns() const { return m_longitudeSigns; }
    void setLongitudeSigns(const QStringList &signs);
    QString longitudeSign() const { return m_longitudeSign; }
    void setLongitudeSign(const QString &sign);

signals:
    void latitudeChanged();
    void latitudeDegreesChanged();
    void latitudeMinutesChanged();
    void latitudeSecondsChanged();
    void latitudeFractionalSecondsChanged();
    void latitudeSignsChanged();
    void latitudeSignChanged();
    void longitudeChanged();
    void longitudeDegreesChanged();
    void longitudeMinutesChanged();
    void longitudeSecondsChanged();
    void longitudeFractionalSecondsChanged();
    void longitudeSignsChanged();
    void longitudeSignChanged();

private:
    using Signal = void (TLatLonDlg::*)();
    // One of the two coordinates: its value, parts, hemisphere texts, bound and change signals.
    struct Axis
    {
        double &value;
        QString &kept; // the decimal text as typed when it is no number on the globe; else empty
        Parts &parts;
        const QStringList &signs;
        QString &sign;
        double max;
        Signal valueChanged;
        Signal partsChanged[4]; // degrees, minutes, seconds, tenths
        Signal signChanged;
    };
    Axis latitudeAxis();
    Axis longitudeAxis();
    // Value from the text, clamped, then the parts and the hemisphere from it; announces those. A text that is no
    // number, or one beyond the globe, is kept as typed for the opener (whose rule refuses or limits it with a
    // message); the parts then show the bound, or stay, for a text that is no number.
    void split(const Axis &axis, const QString &text);
    // One part, clamped to partMax, then the value from the parts and the hemisphere; announces the value.
    void setPart(const Axis &axis, double Parts::*part, double value, double partMax);
    void setSign(const Axis &axis, const QString &sign);
    void composeValue(const Axis &axis);

    double m_latitude = 0;
    QString m_latitudeKept;
    // Each part being typed in, with its value before the typing began.
    QHash<QString, double> m_partsBeforeTyping;
    QString m_longitudeKept;
    Parts m_latitudeParts;
    QStringList m_latitudeSigns;
    QString m_latitudeSign;
    double m_longitude = 0;
    Parts m_longitudeParts;
    QStringList m_longitudeSigns;
    QString m_longitudeSign;
};
