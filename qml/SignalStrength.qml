import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import QtCharts 2.3
import Quillmar.Types 1.0

// The signal-strength chart of the radio diagnostics dialogs: one line over a sliding time window, and the
// slider that sets the window's length (15 to 1800 samples of 2 s).
TSignalStrength {
    id: signalStrength
    objectName: "signalStrength"

    readonly property int axisPixelSize: ui.pointsToPixels(6) + (app.isMobile() ? 0 : 1)

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ChartView {
            id: chartView
            Layout.fillWidth: true
            Layout.fillHeight: true
            legend.visible: false
            antialiasing: true

            ValueAxis {
                id: yAxis
                min: 0
                max: signalStrength.yMax
                tickCount: signalStrength.yTickCount
                labelFormat: "%d"
                labelsFont.pixelSize: signalStrength.axisPixelSize
            }
            DateTimeAxis {
                id: xAxis
                min: signalStrength.xMin
                max: signalStrength.xMax
                tickCount: signalStrength.xTickCount
                format: slider.value < 90 ? "hh:mm:ss" : "hh:mm"
                labelsFont.pixelSize: signalStrength.axisPixelSize
            }

            Component.onCompleted: {
                var series = chartView.createSeries(ChartView.SeriesTypeLine, "Signal Strength", xAxis, yAxis)
                signalStrength.init(series)
            }
        }

        Slider {
            id: slider
            objectName: "spanSlider"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.min(ui.dpi(3), signalStrength.width)
            from: 15
            to: 1800
            stepSize: 15
            value: signalStrength.xSpan
            onMoved: signalStrength.xSpan = value
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: signalStrength.spanText
        }
    }
}
