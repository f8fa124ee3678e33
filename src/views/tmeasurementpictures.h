#pragma once

#include <QObject>
#include <QString>

#include <functional>

class TShareUtils;

// The three pictures of a measurement's sensor (icon, sensor photo, wiring diagram) as both measurement editors
// offer them: choose or photograph one, adopt a picked file, go back to the default, share the file and open a
// document diagram with the system. The editor owns the record; this class reaches it through the three
// functions it is given, so both families keep their own metadata writes (and their signals).
//
// Records hold bare file names of the assets folder only (see TAssetFiles): a picked file elsewhere is copied in
// under a new name, and any other stored text (a resource, an image-provider address, a name that points out of
// the folder) is never deleted, shared or opened. A file the record no longer names is deleted once the record's
// change is stored for good (see TSensorMetaData::deleteFileAfterCommit). Main thread only; at most one adoption listens to the share
// utilities at a time.
class TMeasurementPictures : public QObject
{
    Q_OBJECT

public:
    enum class Picture { Icon, Image, WiringDiagram };

    struct Access
    {
        std::function<bool()> hasRecord;                          // a measurement is shown
        std::function<QString(Picture)> stored;                   // the stored text of a picture field
        std::function<void(Picture, const QString &)> store;      // writes one picture field
    };

    // share: the editor's share utilities (not owned; imageReady connections to this object are managed here).
    TMeasurementPictures(TShareUtils *share, Access access, QObject *parent = nullptr);

    // The metadata field of a picture: "iconSource", "imageSource", "wiringDiagramSource".
    static QString field(Picture which);

    // Asks the platform for a picture from the library (or its camera) into a new assets path; the file arrives
    // through imageReady and is adopted. With delayCall the request runs a second later (a menu closing first).
    void pick(Picture which, bool capture, bool delayCall);
    // Makes a picture file the measurement's picture: copied into the assets folder when it lies elsewhere; the
    // previous custom file of that picture is deleted. A missing file is reported and changes nothing.
    void adopt(Picture which, const QString &path);
    // Back to the station's default picture; the custom file the field named is deleted.
    void useDefault(Picture which);
    // A picture a sensor template names, served by the sensor image provider as "<providerType>:<name>" (such as
    // "icon:Temp"): the measurement's own file goes first, and no name or the station's default picture leaves
    // the picture at its default. ownBefore is the field as it was before the template's reset: a template applied
    // back to the measurement whose file it names gives it that file again (the reset's deletion then spares it).
    void takeFromTemplate(Picture which, const QString &providerType, const QString &name,
                          const QString &defaultSource, const QString &ownBefore = QString());
    // Hands an existing custom picture file to the system's sharing (desktop: saved where the user chooses).
    void share(Picture which);
    // Opens the wiring diagram's custom file with the system's program for it.
    void openDiagramExternally(bool delayCall);

private:
    QString customPath(Picture which) const;

    TShareUtils *m_share;
    Access m_access;
};
