#pragma once

#include "tmrvconfigfile.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

struct TMrvModuleKind;

// One module of an MRV logger's setup: the base of the 29 module classes (TMrvModuleCatalogue lists them).
// A plain polymorphic class, main thread only. The setup owns its modules and deletes them through this base;
// a module owns its values and holds no pointer to its setup or to other modules.
//
// What a module class does:
//  - Derives publicly from TMrvModule and passes its function code to the protected constructor, which takes
//    the category (and a first variant) from the catalogue entry of that code. Its own constructor, without
//    arguments, starts its texts and lists empty and then calls its own setDefaults(): the base constructor
//    cannot, as a virtual call there would not reach the derived class.
//  - Adds one public field per parameter from 2 on, in parameter order; the pages edit them in place.
//  - Overrides all six operations below, in this order (the order of every class's table of virtual
//    functions): setDefaults, newInstance, differsFrom, differencesText, serialize, readParameter.
//  - setDefaults: variant (setDefaultVariant(), or the channel number set by whoever creates the module for a
//    channel afterwards) and every parameter field to the class's defaults.
//  - newInstance: `return new TMrvXyzModule;` the defaults, never a copy of the receiver. The caller owns it.
//  - differsFrom / differencesText: the receiver holds the program's values, `other` the station's. Take
//    `other` with peer<TMrvXyzModule>(other); a null result (another class, which the setup never passes)
//    gives true / an empty list. Never compare or show functionCode, variant or category. The lines use
//    differenceLine() and the value texts below, then withHeader(headerText(...), lines) for a module outside
//    a channel. A silent class (catalogue) returns false / an empty list.
//  - serialize: beginSerialize(codec) writes the module record (outside a channel only) and parameter 1, and
//    returns the entry for parameter 2; then one typed writer of the codec per parameter, in number order.
//  - readParameter: a switch on the parameter number: 1 reads codec.readUInt32(entryIndex, variant), each known
//    number its typed reader into its field, `default: logUnknownParameter(entryIndex);`. A reader that rejects
//    the value leaves the field as it was and logs by itself.
//
// Texts of the lines (labels, headers, "ON"/"OFF", choice texts) are translated by the caller with
// QCoreApplication::translate("QObject", ...); the separators are never translated.
class TMrvModule
{
public:
    virtual ~TMrvModule();

    virtual void setDefaults() = 0;
    virtual TMrvModule *newInstance() const = 0;
    // True when at least one compared parameter differs.
    virtual bool differsFrom(const TMrvModule &other) const = 0;
    // One line per differing parameter; empty when nothing differs.
    virtual QStringList differencesText(const TMrvModule &other) const = 0;
    // May update a field while writing (an index field set to the instance the codec hands out).
    virtual void serialize(TMrvConfigFile &codec) = 0;
    // Takes value entryIndex of a codec that has read a file as parameter paramNumber. Never fails.
    virtual void readParameter(quint32 paramNumber, int entryIndex, const TMrvConfigFile &codec) = 0;

    // The catalogue entry of the module's function code; null only for a code outside the catalogue.
    const TMrvModuleKind *kind() const;
    // A module of a channel (function codes 304 to 420): no module record of its own and no header.
    bool isInChannel() const;

    quint32 functionCode = 0;
    quint32 variant = 1; // parameter 1; in a channel's per-channel modules the channel's 1-based number
    quint32 category = 0;

    // The module's secret texts as the file it was loaded from held them (the loader keeps them; one per
    // parameter). While a secret's field still holds the text it was read as, it is written back as those very
    // bytes (TMrvConfigFile::writeString). Not compared, shown or copied into a new instance.
    QList<TMrvScrambledText> secretsAsRead;
    // Keeps the secret, replacing one kept for the same parameter.
    void keepSecretAsRead(const TMrvScrambledText &secret);

    // ---- Difference lines, shared with the setup's own difference text

    // Length to which names and other free texts are elided in difference lines.
    static constexpr unsigned DiffElideLength = 20;

    // The label, the separator, the program's value, ", Station = ", the station's value. The separator is
    // " Quillmar = " when the label, ignoring trailing blanks, ends in a colon ("Number:", "Server type: "),
    // and ": Quillmar = " otherwise ("UUID 1", "Execute at limit end too").
    static QString differenceLine(const QString &label, const QString &programValue, const QString &stationValue);
    // The same for a label followed by a blank and a 1-based index: "UUID", 2 -> "UUID 2: Quillmar = ...".
    static QString differenceLine(const QString &label, int index, const QString &programValue,
                                  const QString &stationValue);
    // Empty when there are no lines; otherwise the header, the lines and one empty line.
    static QStringList withHeader(const QString &header, const QStringList &lines);

    // Value texts.
    static QString elidedText(const QString &text);                 // mrvElideText to DiffElideLength
    static QString numberText(quint32 value);
    static QString numberText(qint32 value);
    // General format ('g'), "." as decimal point: 1 -> "1", 9.81 -> "9.81", 0.0000123 -> "1.23e-05".
    static QString floatText(float value, int precision = 6);
    // The same in the default locale's notation ("%L1"): 9.81 -> "9,81" in a locale with a decimal comma.
    static QString localeFloatText(float value, int precision = 6);
    static QString switchText(quint32 value);                       // translated "ON" (not 0) or "OFF"
    // Seconds as "hh:mm:ss", hours not wrapped at 24 (90000 -> "25:00:00").
    static QString durationText(quint32 seconds);
    // The text of the sampling-interval table; empty when the value is not in it.
    static QString intervalText(quint32 seconds);
    // Entry value of the (already translated) choices; the value in decimal when outside the list.
    static QString choiceText(const QStringList &choices, qint64 value);

protected:
    explicit TMrvModule(quint32 functionCode);
    // Derived classes may be copied as themselves; the base alone cannot be (no slicing).
    TMrvModule(const TMrvModule &) = default;
    TMrvModule &operator=(const TMrvModule &) = default;

    // variant = the catalogue's default (1, or the sensor kind of a sensor class).
    void setDefaultVariant();

    // Writes the start of the module: for a module outside a channel, claims the next instance of its function
    // code and adds its module record (category, code, instance, no successor); then begins the module's entries
    // and writes variant as parameter 1. Returns the entry of parameter 2; its instance is the one written.
    TMrvParamEntry beginSerialize(TMrvConfigFile &codec) const;

    // Logs the catalogue's message for the class, a blank and the entry index, at debug level.
    void logUnknownParameter(int entryIndex) const;

    // The class's header from the catalogue, translated, with "%1" filled by arg when it has one; empty for a
    // class without a header.
    QString headerText(const QString &arg = QString()) const;

    // `other` as the class T, or null when it is a module of another class.
    template<class T>
    static const T *peer(const TMrvModule &other)
    {
        return dynamic_cast<const T *>(&other);
    }
};
