#!/usr/bin/env python3
"""Draws the catalogue's pictures as SVG sources: sensor pictures, measurement icons and wiring diagrams.

The build renders every SVG under data/sensors/svg to PNG and stores it in Sensors.sqlite. Run this script
after changing a drawing here; it rewrites the SVG files it owns and leaves hand-made ones alone.
"""
import os
from xml.sax.saxutils import escape

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, '..', 'svg'))

STEEL = '#9aa7b3'
DARK = '#33414e'
ACCENT = '#1f6fb2'
CABLE = '#222b33'


def write(kind, name, body, w, h):
    folder = os.path.join(OUT, kind)
    os.makedirs(folder, exist_ok=True)
    svg = ('<?xml version="1.0" encoding="UTF-8"?>\n'
           f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
           '<defs>\n'
           '<linearGradient id="bg" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffffff"/>'
           '<stop offset="1" stop-color="#e4eaf0"/></linearGradient>\n'
           '<linearGradient id="metal" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#7d8a96"/>'
           '<stop offset="0.45" stop-color="#e9eef2"/><stop offset="1" stop-color="#6c7884"/></linearGradient>\n'
           '<linearGradient id="plastic" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#d9dde1"/>'
           '<stop offset="0.5" stop-color="#ffffff"/><stop offset="1" stop-color="#b9c0c7"/></linearGradient>\n'
           '<linearGradient id="blue" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#15507f"/>'
           '<stop offset="0.5" stop-color="#2f8ad6"/><stop offset="1" stop-color="#15507f"/></linearGradient>\n'
           '</defs>\n' + body + '</svg>\n')
    with open(os.path.join(folder, name + '.svg'), 'w', encoding='utf-8') as f:
        f.write(svg)


# ---------------------------------------------------------------- sensor pictures (400 x 300)

def frame(label):
    return ('<rect width="400" height="300" fill="url(#bg)"/>\n'
            '<ellipse cx="200" cy="262" rx="150" ry="10" fill="#000" opacity="0.08"/>\n'
            f'<text x="200" y="290" font-family="DejaVu Sans, sans-serif" font-size="15" fill="{DARK}" '
            f'text-anchor="middle">{escape(label)}</text>\n')


def cable(x, y, x2=None, y2=250):
    x2 = x if x2 is None else x2
    return (f'<path d="M{x} {y} C {x} {y + 60}, {x2 + 60} {y2 - 40}, {x2 + 110} {y2}" '
            f'stroke="{CABLE}" stroke-width="7" fill="none" stroke-linecap="round"/>\n')


def probe(label, tip='#6c7884', band=ACCENT):
    return (frame(label) + cable(200, 200) +
            '<rect x="170" y="40" width="60" height="170" rx="10" fill="url(#metal)" stroke="#56616b"/>\n'
            f'<rect x="170" y="70" width="60" height="14" fill="{band}"/>\n'
            f'<path d="M170 40 Q200 10 230 40 Z" fill="{tip}"/>\n'
            '<rect x="180" y="210" width="40" height="16" rx="3" fill="#444"/>\n')


def box(label, text, colour=ACCENT, connector=True):
    s = frame(label)
    if connector:
        s += cable(200, 215)
    s += ('<rect x="110" y="60" width="180" height="150" rx="14" fill="url(#plastic)" stroke="#8b949c" '
          'stroke-width="2"/>\n'
          f'<rect x="110" y="60" width="180" height="34" rx="14" fill="{colour}"/>\n'
          f'<rect x="110" y="80" width="180" height="14" fill="{colour}"/>\n'
          f'<text x="200" y="84" font-family="DejaVu Sans, sans-serif" font-size="17" font-weight="bold" '
          f'fill="#fff" text-anchor="middle">{escape(text)}</text>\n'
          '<circle cx="140" cy="185" r="6" fill="#2ecc71"/>\n'
          '<rect x="160" y="120" width="80" height="40" rx="4" fill="#25303a"/>\n'
          '<text x="200" y="146" font-family="DejaVu Sans Mono, monospace" font-size="16" fill="#8ff0a4" '
          'text-anchor="middle">0.000</text>\n')
    return s


def anemometer(label):
    s = frame(label) + '<rect x="194" y="120" width="12" height="140" fill="url(#metal)"/>\n'
    s += '<rect x="180" y="100" width="40" height="40" rx="8" fill="url(#plastic)" stroke="#8b949c"/>\n'
    for dx, dy in ((-95, 8), (95, 8), (0, -42)):
        s += f'<line x1="200" y1="105" x2="{200 + dx}" y2="{105 + dy}" stroke="#56616b" stroke-width="5"/>\n'
        s += f'<ellipse cx="{200 + dx}" cy="{105 + dy}" rx="24" ry="16" fill="url(#blue)" stroke="#0e3a5c"/>\n'
    return s


def vane(label):
    s = frame(label) + '<rect x="194" y="110" width="12" height="150" fill="url(#metal)"/>\n'
    s += ('<rect x="178" y="95" width="44" height="30" rx="8" fill="url(#plastic)" stroke="#8b949c"/>\n'
          '<line x1="90" y1="100" x2="320" y2="100" stroke="#56616b" stroke-width="6"/>\n'
          f'<path d="M90 100 L120 86 L120 114 Z" fill="{DARK}"/>\n'
          '<path d="M270 100 L330 55 L340 100 L330 145 Z" fill="url(#blue)" stroke="#0e3a5c"/>\n')
    return s


def raingauge(label, heated=False):
    s = frame(label)
    s += ('<path d="M130 70 L270 70 L260 240 L140 240 Z" fill="url(#metal)" stroke="#56616b" stroke-width="2"/>\n'
          '<ellipse cx="200" cy="70" rx="70" ry="14" fill="#5c6873" stroke="#3a444d"/>\n'
          '<ellipse cx="200" cy="72" rx="58" ry="9" fill="#2b333a"/>\n'
          f'<rect x="138" y="150" width="124" height="10" fill="{ACCENT}"/>\n')
    if heated:
        s += '<path d="M150 200 q10 -14 20 0 t20 0 t20 0 t20 0 t20 0" stroke="#e67e22" stroke-width="4" fill="none"/>\n'
    return s


def radar(label):
    s = frame(label) + cable(200, 200)
    s += ('<rect x="120" y="50" width="160" height="90" rx="12" fill="url(#plastic)" stroke="#8b949c" stroke-width="2"/>\n'
          '<path d="M150 140 L250 140 L235 200 L165 200 Z" fill="url(#metal)" stroke="#56616b"/>\n'
          f'<path d="M175 215 q25 15 50 0 M165 232 q35 20 70 0" stroke="{ACCENT}" stroke-width="4" fill="none"/>\n'
          f'<text x="200" y="102" font-family="DejaVu Sans, sans-serif" font-size="20" font-weight="bold" fill="{ACCENT}" text-anchor="middle">RADAR</text>\n')
    return s


def encoder(label):
    s = frame(label) + cable(250, 200)
    s += ('<rect x="200" y="80" width="120" height="120" rx="10" fill="url(#plastic)" stroke="#8b949c" stroke-width="2"/>\n'
          '<rect x="150" y="125" width="50" height="18" fill="url(#metal)"/>\n'
          '<circle cx="120" cy="134" r="48" fill="none" stroke="#56616b" stroke-width="10"/>\n'
          '<circle cx="120" cy="134" r="8" fill="#56616b"/>\n'
          f'<line x1="72" y1="134" x2="72" y2="250" stroke="{CABLE}" stroke-width="3"/>\n'
          '<rect x="62" y="220" width="20" height="30" fill="url(#blue)"/>\n'
          '<line x1="168" y1="134" x2="168" y2="200" stroke="#222" stroke-width="3"/>\n')
    return s


def soil(label):
    s = frame(label) + cable(200, 90, 160, 250)
    s += ('<rect x="150" y="70" width="100" height="70" rx="10" fill="url(#blue)" stroke="#0e3a5c"/>\n')
    for x in (165, 193, 221):
        s += f'<path d="M{x} 140 L{x + 14} 140 L{x + 10} 245 L{x + 4} 245 Z" fill="url(#metal)" stroke="#56616b"/>\n'
    return s


def pyranometer(label):
    s = frame(label) + cable(200, 190)
    s += ('<ellipse cx="200" cy="185" rx="110" ry="22" fill="#f1f3f5" stroke="#8b949c" stroke-width="2"/>\n'
          '<rect x="140" y="140" width="120" height="46" fill="url(#plastic)" stroke="#8b949c"/>\n'
          '<path d="M150 140 A50 50 0 0 1 250 140 Z" fill="#cfe8ff" stroke="#7fa8c9" stroke-width="2" opacity="0.9"/>\n'
          '<rect x="185" y="128" width="30" height="12" fill="#222"/>\n')
    return s


def flowmeter(label, ultrasonic=False):
    s = frame(label)
    s += ('<rect x="40" y="150" width="320" height="60" fill="url(#metal)" stroke="#56616b"/>\n'
          '<rect x="30" y="140" width="18" height="80" fill="#56616b"/><rect x="352" y="140" width="18" height="80" fill="#56616b"/>\n')
    if ultrasonic:
        s += ('<rect x="110" y="120" width="40" height="30" fill="url(#blue)"/><rect x="250" y="120" width="40" height="30" fill="url(#blue)"/>\n'
              '<rect x="160" y="50" width="80" height="60" rx="8" fill="url(#plastic)" stroke="#8b949c"/>\n'
              '<line x1="130" y1="120" x2="180" y2="110" stroke="#222" stroke-width="3"/><line x1="270" y1="120" x2="220" y2="110" stroke="#222" stroke-width="3"/>\n')
    else:
        s += ('<rect x="170" y="70" width="60" height="80" rx="6" fill="url(#plastic)" stroke="#8b949c"/>\n'
              '<circle cx="200" cy="100" r="20" fill="#25303a"/><line x1="200" y1="100" x2="212" y2="88" stroke="#e74c3c" stroke-width="3"/>\n')
    return s


def weather(label):
    s = frame(label) + '<rect x="194" y="60" width="12" height="200" fill="url(#metal)"/>\n'
    for i in range(5):
        y = 120 + i * 16
        s += f'<ellipse cx="200" cy="{y}" rx="{44 - i * 2}" ry="7" fill="#f4f6f8" stroke="#8b949c"/>\n'
    s += ('<line x1="120" y1="60" x2="280" y2="60" stroke="#56616b" stroke-width="5"/>\n'
          '<ellipse cx="120" cy="60" rx="16" ry="10" fill="url(#blue)"/><ellipse cx="280" cy="60" rx="16" ry="10" fill="url(#blue)"/>\n'
          f'<path d="M250 40 L300 30 L300 50 Z" fill="{DARK}"/>\n')
    return s


def vibrating(label):
    s = probe(label, tip='#c0392b', band='#c0392b')
    s += '<path d="M185 120 q7 -10 15 0 t15 0" stroke="#fff" stroke-width="3" fill="none"/>\n'
    return s


def battery(label):
    s = frame(label)
    s += ('<rect x="110" y="80" width="180" height="130" rx="10" fill="#2d3436" stroke="#111" stroke-width="2"/>\n'
          '<rect x="135" y="62" width="30" height="20" fill="#c0392b"/><rect x="235" y="62" width="30" height="20" fill="#222"/>\n'
          '<text x="150" y="60" font-family="DejaVu Sans, sans-serif" font-size="22" fill="#c0392b" text-anchor="middle">+</text>\n'
          '<text x="200" y="155" font-family="DejaVu Sans, sans-serif" font-size="26" font-weight="bold" fill="#f1c40f" text-anchor="middle">12 V</text>\n')
    return s


def chip(label, text):
    s = frame(label)
    s += (f'<rect x="130" y="70" width="140" height="140" rx="8" fill="{DARK}"/>\n')
    for i in range(6):
        y = 85 + i * 22
        s += f'<rect x="112" y="{y}" width="18" height="8" fill="#b0b8bf"/><rect x="270" y="{y}" width="18" height="8" fill="#b0b8bf"/>\n'
    s += (f'<text x="200" y="148" font-family="DejaVu Sans, sans-serif" font-size="18" font-weight="bold" fill="#fff" '
          f'text-anchor="middle">{escape(text)}</text>\n')
    return s


def clipboard(label):
    s = frame(label)
    s += ('<rect x="130" y="50" width="140" height="180" rx="10" fill="#d35400"/>\n'
          '<rect x="145" y="70" width="110" height="150" fill="#fff"/>\n'
          '<rect x="175" y="40" width="50" height="20" rx="5" fill="#7f8c8d"/>\n')
    for i in range(5):
        s += f'<line x1="155" y1="{95 + i * 24}" x2="245" y2="{95 + i * 24}" stroke="#95a5a6" stroke-width="3"/>\n'
    return s


SENSORS = {
    # pictures that the measurement pages name by measurement type, and those the start-up repair of
    # older metadata maps to
    'PrecipAccum': lambda: raingauge('Precipitation accumulation'),
    'PrecipRate': lambda: raingauge('Precipitation rate'),
    'SDI-12': lambda: probe('SDI-12 sensor'),
    'SDI-12 Over RS485': lambda: box('SDI-12 over RS-485', 'SDI-12 / 485'),
    'Voltage05': lambda: probe('0-5 V sensor', band='#27ae60'),
    'VoltageDiff': lambda: probe('Differential voltage sensor', band='#8e44ad'),
    'Current (4-20ma)': lambda: probe('4-20 mA sensor', band='#e67e22'),
    'GenericSensor': lambda: probe('Sensor', band='#7f8c8d'),
    'Battery (Internal)': lambda: battery('Logger battery'),
    'Wind': lambda: anemometer('Wind sensor'),
    'Counter': lambda: flowmeter('Pulse counter'),
    'Frequency DC 0-10kHz': lambda: box('Frequency sensor, DC', 'FREQ DC'),
    'Frequency AC 0-10kHz': lambda: box('Frequency sensor, AC', 'FREQ AC'),
    'Period 0-10sec': lambda: vibrating('Period sensor'),
    'Level': lambda: box('Level input', 'LEVEL', '#16a085'),
    'MetaMeasurements': lambda: chip('Meta measurement', 'META'),
    'ManualEntry': lambda: clipboard('Manual entry'),
    'Temp (Internal)': lambda: chip('Logger temperature', 'TEMP'),
    'GPRSVaneAndBaro': lambda: box('Logger with barometer', 'BARO', '#2c3e50'),
    'Seametrics AG-2000': lambda: flowmeter('Magnetic flow meter'),
    'Modbus RS485': lambda: box('Modbus RS-485 device', 'RS-485', '#8e44ad'),
    'Modbus RS232': lambda: box('Modbus RS-232 device', 'RS-232', '#c0392b'),
    'GPRSVaneAndSPIBaro': lambda: box('Logger with SPI barometer', 'SPI BARO', '#2c3e50'),
    # catalogue sensors
    'HV-P312': lambda: probe('HV-P312 pressure transducer'),
    'NW-A70': lambda: weather('NW-A70 compact weather station'),
    'AS-S45': lambda: soil('AS-S45 soil probe'),
    'OK-R930': lambda: radar('OK-R930 radar level sensor'),
    'TV-E300': lambda: encoder('TV-E300 shaft encoder'),
    'NW-H15': lambda: probe('NW-H15 temperature / RH probe', tip='#ecf0f1', band='#27ae60'),
    'AS-Q21': lambda: pyranometer('AS-Q21 pyranometer'),
    'TV-B611': lambda: box('TV-B611 barometer', 'BARO'),
    'HV-T110': lambda: probe('HV-T110 water temperature probe', band='#c0392b'),
    'NW-V22': lambda: vane('NW-V22 wind vane'),
    'OK-L420': lambda: probe('OK-L420 submersible level transmitter', band='#e67e22'),
    'MF-N420': lambda: probe('MF-N420 turbidity sensor', tip='#1abc9c', band='#e67e22'),
    'PV-R820': lambda: raingauge('PV-R820 tipping bucket'),
    'PV-R830H': lambda: raingauge('PV-R830H heated tipping bucket', heated=True),
    'NW-W33': lambda: anemometer('NW-W33 cup anemometer'),
    'MF-P11': lambda: flowmeter('MF-P11 paddle wheel flow meter'),
    'MF-M25': lambda: flowmeter('MF-M25 pulse water meter'),
    'AS-V71': lambda: vibrating('AS-V71 vibrating wire piezometer'),
    'MF-U485': lambda: flowmeter('MF-U485 ultrasonic flow meter', ultrasonic=True),
    'AS-M6': lambda: probe('AS-M6 water quality multiprobe', tip='#2980b9', band='#16a085'),
}

# ---------------------------------------------------------------- icons (64 x 64)

def icon(body, colour=ACCENT):
    return (f'<rect x="2" y="2" width="60" height="60" rx="12" fill="{colour}"/>\n' + body)


W = 'stroke="#fff" stroke-width="4" fill="none" stroke-linecap="round" stroke-linejoin="round"'
ICONS = {
    'PrecipAccum': icon(f'<path d="M32 12 C22 28 18 34 18 40 a14 14 0 0 0 28 0 C46 34 42 28 32 12 Z" {W}/><line x1="24" y1="42" x2="40" y2="42" {W}/>'),
    'PrecipRate': icon(f'<path d="M20 14 l-6 12 M34 14 l-6 12 M48 14 l-6 12 M20 36 l-6 12 M34 36 l-6 12 M48 36 l-6 12" {W}/>'),
    'SDI-12': icon('<text x="32" y="38" font-family="DejaVu Sans, sans-serif" font-size="15" font-weight="bold" fill="#fff" text-anchor="middle">SDI</text>', '#2c3e50'),
    'LightningBolt': icon('<path d="M36 8 L16 36 L30 36 L26 56 L48 26 L34 26 Z" fill="#f1c40f"/>', '#34495e'),
    'Battery': icon(f'<rect x="12" y="20" width="36" height="24" rx="3" {W}/><rect x="48" y="27" width="5" height="10" fill="#fff"/><rect x="16" y="24" width="18" height="16" fill="#2ecc71"/>', '#34495e'),
    'Wind': icon(f'<path d="M10 24 H40 a7 7 0 1 0 -7 -7 M10 34 H50 a7 7 0 1 1 -7 7 M10 44 H30" {W}/>'),
    'DigitalSignal': icon(f'<path d="M8 44 H18 V20 H30 V44 H42 V20 H56" {W}/>', '#16a085'),
    'MetaMeasurements': icon(f'<circle cx="32" cy="32" r="8" {W}/><path d="M32 10 V18 M32 46 V54 M10 32 H18 M46 32 H54" {W}/>', '#8e44ad'),
    'ManualEntry': icon(f'<path d="M16 48 L20 36 L42 14 L50 22 L28 44 Z" {W}/>', '#d35400'),
    'Temp': icon(f'<path d="M28 12 a4 4 0 0 1 8 0 V38 a9 9 0 1 1 -8 0 Z" {W}/><circle cx="32" cy="45" r="4" fill="#fff"/>', '#c0392b'),
    'BarometricPressure': icon(f'<circle cx="32" cy="34" r="20" {W}/><path d="M32 34 L44 24" {W}/>', '#2980b9'),
    'WavyLines': icon(f'<path d="M8 24 q6 -8 12 0 t12 0 t12 0 t12 0 M8 40 q6 -8 12 0 t12 0 t12 0 t12 0" {W}/>', '#2980b9'),
    'GenericSensor': icon(f'<rect x="22" y="10" width="20" height="36" rx="6" {W}/><path d="M32 46 V56" {W}/>', '#7f8c8d'),
    # The logger's own humidity sensor: the drop inside the logger's case.
    'LoggerHumidity': icon(f'<rect x="10" y="10" width="44" height="44" rx="6" {W}/><path d="M32 18 C25 29 22 33 22 38 a10 10 0 0 0 20 0 C42 33 39 29 32 18 Z" fill="#fff"/>', '#1abc9c'),
    'Humidity': icon(f'<path d="M32 10 C22 26 18 32 18 40 a14 14 0 0 0 28 0 C46 32 42 26 32 10 Z" {W}/><text x="32" y="46" font-family="DejaVu Sans" font-size="12" fill="#fff" text-anchor="middle">%</text>', '#1abc9c'),
    'Solar': icon(f'<circle cx="32" cy="32" r="10" fill="#fff"/><path d="M32 8 V16 M32 48 V56 M8 32 H16 M48 32 H56 M15 15 L21 21 M43 43 L49 49 M15 49 L21 43 M43 21 L49 15" {W}/>', '#f39c12'),
    'Stage': icon(f'<path d="M14 10 V54 M14 18 H22 M14 30 H22 M14 42 H22" {W}/><path d="M26 40 q5 -6 10 0 t10 0 t10 0" {W}/>', '#2471a3'),
    'SoilMoisture': icon(f'<path d="M8 30 H56" {W}/><path d="M22 38 V54 M32 38 V54 M42 38 V54" {W}/><path d="M32 10 C27 18 26 20 26 23 a6 6 0 0 0 12 0 C38 20 37 18 32 10 Z" fill="#fff"/>', '#6e4b2a'),
    'Flow': icon(f'<path d="M8 32 H48 M38 20 L52 32 L38 44" {W}/>', '#2980b9'),
    'WaterQuality': icon(f'<path d="M24 10 H40 M28 10 V26 L16 50 a4 4 0 0 0 4 4 H44 a4 4 0 0 0 4 -4 L36 26 V10" {W}/>', '#16a085'),
}

# ---------------------------------------------------------------- wiring diagrams (640 x 400)

WIRE = {'red': '#d62728', 'black': '#222222', 'white': '#f4f4f4', 'green': '#2ca02c', 'blue': '#1f77b4',
        'yellow': '#e6c619', 'brown': '#8c564b', 'orange': '#ff7f0e', 'shield': '#9e9e9e'}


def diagram(title, sensor, rows):
    s = ('<rect width="640" height="400" fill="#ffffff"/>\n'
         f'<text x="320" y="34" font-family="DejaVu Sans, sans-serif" font-size="20" font-weight="bold" '
         f'fill="{DARK}" text-anchor="middle">{escape(title)}</text>\n'
         '<rect x="30" y="60" width="170" height="310" rx="10" fill="#eef2f5" stroke="#56616b" stroke-width="2"/>\n'
         f'<text x="115" y="86" font-family="DejaVu Sans, sans-serif" font-size="15" font-weight="bold" fill="{DARK}" '
         'text-anchor="middle">LOGGER</text>\n'
         '<rect x="440" y="60" width="170" height="310" rx="10" fill="#f7f3e8" stroke="#56616b" stroke-width="2"/>\n'
         f'<text x="525" y="86" font-family="DejaVu Sans, sans-serif" font-size="15" font-weight="bold" fill="{DARK}" '
         f'text-anchor="middle">{escape(sensor)}</text>\n')
    step = min(48, 260 // max(1, len(rows)))
    for i, (term, colour, pin) in enumerate(rows):
        y = 120 + i * step
        c = WIRE[colour]
        s += (f'<rect x="170" y="{y - 11}" width="30" height="22" fill="#c9d1d8" stroke="#56616b"/>\n'
              f'<circle cx="185" cy="{y}" r="6" fill="#56616b"/>\n'
              f'<text x="160" y="{y + 5}" font-family="DejaVu Sans, sans-serif" font-size="14" fill="{DARK}" '
              f'text-anchor="end">{escape(term)}</text>\n'
              f'<path d="M200 {y} C 300 {y}, 340 {y}, 440 {y}" stroke="#333" stroke-width="7" fill="none"/>\n'
              f'<path d="M200 {y} C 300 {y}, 340 {y}, 440 {y}" stroke="{c}" stroke-width="5" fill="none"/>\n'
              f'<text x="455" y="{y + 5}" font-family="DejaVu Sans, sans-serif" font-size="14" fill="{DARK}">'
              f'{escape(pin)}</text>\n'
              f'<text x="320" y="{y - 9}" font-family="DejaVu Sans, sans-serif" font-size="11" fill="#666" '
              f'text-anchor="middle">{colour}</text>\n')
    return s


DIAGRAMS = {
    'TippingBucketDiagram': ('Tipping bucket rain gauge', 'RAIN GAUGE', [('COUNTER 1', 'red', 'Switch A'), ('GND', 'black', 'Switch B'), ('GND', 'shield', 'Shield')]),
    'SDI12Diagram': ('SDI-12 sensor', 'SDI-12 SENSOR', [('+12V SW', 'red', '+12 V'), ('SDI-12 DATA', 'white', 'Data'), ('GND', 'black', 'Ground'), ('GND', 'shield', 'Shield')]),
    'SDI12RS485Diagram': ('SDI-12 over RS-485', 'SDI-12/485', [('+12V SW', 'red', '+12 V'), ('RS485 A', 'green', 'A (+)'), ('RS485 B', 'white', 'B (-)'), ('GND', 'black', 'Ground')]),
    'Voltage05VDiagram': ('0-5 V single-ended sensor', '0-5 V SENSOR', [('+5V EXC', 'red', 'Excitation'), ('ANALOG A', 'white', 'Signal'), ('AGND', 'black', 'Signal ground'), ('GND', 'shield', 'Shield')]),
    'VoltageDifferentialDiagram': ('Differential voltage sensor', 'DIFF SENSOR', [('+5V EXC', 'red', 'Excitation'), ('DIFF +', 'green', 'Signal +'), ('DIFF -', 'white', 'Signal -'), ('AGND', 'black', 'Ground')]),
    '420maDiagram': ('4-20 mA two-wire sensor', '4-20 mA', [('+12V SW', 'red', 'Loop +'), ('ANALOG A', 'white', 'Loop -'), ('AGND', 'black', '250 Ohm shunt'), ('GND', 'shield', 'Shield')]),
    'BatteryDiagram': ('Battery supply', 'BATTERY', [('BATT +', 'red', '+12 V'), ('BATT -', 'black', '0 V')]),
    'CounterDiagram': ('Pulse counter input', 'PULSE OUTPUT', [('COUNTER 1', 'white', 'Pulse'), ('GND', 'black', 'Common'), ('GND', 'shield', 'Shield')]),
    'FrequencyACDiagram': ('Frequency input, AC low level', 'AC SENSOR', [('FREQ 1', 'white', 'Signal'), ('GND', 'black', 'Common'), ('GND', 'shield', 'Shield')]),
    'FrequencyDCDiagram': ('Frequency input, DC high level', 'DC SENSOR', [('+12V SW', 'red', 'Power'), ('FREQ 1', 'white', 'Signal'), ('GND', 'black', 'Common')]),
    'PeriodDiagram': ('Period input', 'PERIOD SENSOR', [('PERIOD 1', 'orange', 'Coil +'), ('GND', 'brown', 'Coil -'), ('GND', 'shield', 'Shield')]),
    'LevelDiagram': ('Level (state) input', 'SWITCH', [('LEVEL 1', 'white', 'Contact'), ('GND', 'black', 'Common')]),
    'GenericModbusRS485Diagram': ('Modbus RTU over RS-485', 'MODBUS DEVICE', [('+12V SW', 'red', '+12 V'), ('RS485 A', 'green', 'A (D+)'), ('RS485 B', 'white', 'B (D-)'), ('GND', 'black', 'Ground')]),
    'GenericModbusRS232Diagram': ('Modbus RTU over RS-232', 'MODBUS DEVICE', [('RS232 TX', 'yellow', 'RX'), ('RS232 RX', 'blue', 'TX'), ('GND', 'black', 'Ground')]),
}


def main():
    for name, draw in SENSORS.items():
        write('sensor', name, draw(), 400, 300)
    for name, body in ICONS.items():
        write('icon', name, body, 64, 64)
    for name, (title, sensor, rows) in DIAGRAMS.items():
        write('wiring', name, diagram(title, sensor, rows), 640, 400)


if __name__ == '__main__':
    main()
