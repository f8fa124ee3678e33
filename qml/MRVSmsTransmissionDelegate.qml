import QtQuick 2.12
import Quillmar.Types 1.0

// The "SMS Transmissions" section of the MRV Communications master, with its own list model.
MRVTransmissionSection {
    objectName: "smsTransmissionSection"
    sectionIndex: 1
    titleFormat: qsTr("SMS Transmissions (%1/%2)")
    prefix: "SMS"
    firstRole: "phone1"
    secondRole: "phone2"
    model: TMrvSmsTransmissionListModel { }
}
