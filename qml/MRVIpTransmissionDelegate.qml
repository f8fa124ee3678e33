import QtQuick 2.12
import Quillmar.Types 1.0

// The "IP Transmissions" section of the MRV Communications master, with its own list model.
MRVTransmissionSection {
    objectName: "ipTransmissionSection"
    sectionIndex: 0
    titleFormat: qsTr("IP Transmissions (%1/%2)")
    prefix: "TX"
    firstRole: "label"
    secondRole: "address"
    model: TMrvIpTransmissionListModel { }
}
