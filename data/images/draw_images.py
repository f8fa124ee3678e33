#!/usr/bin/env python3
"""Draws the connection screen's pictures as SVG and renders them to the JPEG files under qml/Images.

The station-type pictures (the default picture of each station type), the adding tile of the site-picture list,
the tile of a measurement that has no wiring diagram yet and the picture shown when a picture cannot be found.
The site-picture adding tile and the not-found picture carry no words: the connection screen puts its translated
texts ("Add picture", "No picture") over them. Run after changing a drawing; needs rsvg-convert and
ImageMagick's convert (or JPEG_CONVERTER). The SVG sources are kept in data/images/svg.
"""
import os
import subprocess
from xml.sax.saxutils import escape

HERE = os.path.dirname(os.path.abspath(__file__))
SVG = os.path.join(HERE, 'svg')
OUT = os.path.normpath(os.path.join(HERE, '..', '..', 'qml', 'Images'))

DEFS = ('<defs>'
        '<linearGradient id="bg" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#f7f9fb"/>'
        '<stop offset="1" stop-color="#dfe6ec"/></linearGradient>'
        '<linearGradient id="case" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#c9d0d6"/>'
        '<stop offset="0.5" stop-color="#f4f6f8"/><stop offset="1" stop-color="#aeb7bf"/></linearGradient>'
        '<linearGradient id="metal" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#7d8a96"/>'
        '<stop offset="0.5" stop-color="#e9eef2"/><stop offset="1" stop-color="#6c7884"/></linearGradient>'
        '</defs>')


def station(label, colour, antenna=None, small=False, lcd=True):
    w, h = 400, 300
    bx, by, bw, bh = (120, 70, 160, 180) if small else (95, 60, 210, 200)
    s = f'<rect width="{w}" height="{h}" fill="url(#bg)"/>'
    s += f'<ellipse cx="200" cy="{by + bh + 8}" rx="{bw * 0.7}" ry="9" fill="#000" opacity="0.10"/>'
    if antenna == 'whip':
        s += f'<rect x="{bx + bw - 40}" y="20" width="8" height="{by - 20}" rx="4" fill="#2d3436"/>'
    elif antenna == 'puck':
        s += f'<rect x="{bx + bw - 52}" y="{by - 26}" width="10" height="26" fill="#555"/>'
        s += f'<ellipse cx="{bx + bw - 47}" cy="{by - 30}" rx="30" ry="10" fill="#ecf0f1" stroke="#95a5a6" stroke-width="2"/>'
    elif antenna == 'dual':
        s += f'<rect x="{bx + 30}" y="26" width="8" height="{by - 26}" rx="4" fill="#2d3436"/>'
        s += f'<rect x="{bx + bw - 40}" y="14" width="8" height="{by - 14}" rx="4" fill="#2d3436"/>'
    s += (f'<rect x="{bx}" y="{by}" width="{bw}" height="{bh}" rx="16" fill="url(#case)" stroke="#7f8c8d" stroke-width="2"/>'
          f'<rect x="{bx}" y="{by}" width="{bw}" height="38" rx="16" fill="{colour}"/>'
          f'<rect x="{bx}" y="{by + 22}" width="{bw}" height="16" fill="{colour}"/>'
          f'<text x="200" y="{by + 26}" font-family="DejaVu Sans, sans-serif" font-size="{16 if len(label) < 14 else 13}" '
          f'font-weight="bold" fill="#fff" text-anchor="middle">{escape(label)}</text>')
    if lcd:
        s += (f'<rect x="{bx + 20}" y="{by + 52}" width="{bw - 40}" height="46" rx="5" fill="#1e272e"/>'
              f'<text x="{bx + 30}" y="{by + 72}" font-family="DejaVu Sans Mono, monospace" font-size="13" fill="#7bed9f">STAGE 12.41</text>'
              f'<text x="{bx + 30}" y="{by + 90}" font-family="DejaVu Sans Mono, monospace" font-size="13" fill="#7bed9f">BATT  13.2V</text>')
    ky = by + (112 if lcd else 60)
    for i in range(3):
        s += f'<circle cx="{bx + 40 + i * 40}" cy="{ky}" r="10" fill="#dfe4ea" stroke="#747d8c" stroke-width="2"/>'
    s += f'<circle cx="{bx + 25}" cy="{by + bh - 22}" r="6" fill="#2ed573"/>'
    for i in range(4):
        s += f'<rect x="{bx + 50 + i * 28}" y="{by + bh}" width="14" height="16" fill="#57606f"/>'
    return s, w, h


STATIONS = {
    'Kyrex': ('Kyrex', '#1f6fb2', None),
    'GPRSVane': ('GPRSVane', '#1f6fb2', 'whip'),
    'CDMAVane': ('CDMAVane', '#1f6fb2', 'whip'),
    'IridiumVane': ('IridiumVane', '#1f6fb2', 'puck'),
    'HSPAVane': ('HSPAVane', '#1f6fb2', 'whip'),
    'Kyrex2Fed': ('Kyrex 500', '#16a085', 'dual'),
    'Kyrex2Muni': ('Kyrex 100', '#16a085', 'whip'),
    'QV3': ('Quavon QV3-1', '#c0392b', None),
    'QV3-Lite': ('Quavon QV3-Lite', '#c0392b', None),
    'QV3-SDI': ('Quavon QV3-SDI', '#c0392b', None),
    'QV3-XMTR': ('Quavon QV3-XMTR', '#c0392b', 'puck'),
    'Pexar2': ('Pexar2', '#8e44ad', None),
    '4620B': ('4620B', '#8e44ad', None),
    '3740': ('3740', '#6d4c41', None),
    '2850': ('2850', '#6d4c41', None),
    'lumeDax_1000': ('lumeDax 1000', '#2c3e50', None),
}


def add_tile():
    s = ('<rect width="300" height="300" fill="#eef2f5"/>'
         '<rect x="12" y="12" width="276" height="276" rx="18" fill="none" stroke="#9aa7b3" stroke-width="6" stroke-dasharray="22 14"/>'
         '<circle cx="150" cy="150" r="62" fill="#1f6fb2"/>'
         '<rect x="142" y="112" width="16" height="76" rx="4" fill="#fff"/><rect x="112" y="142" width="76" height="16" rx="4" fill="#fff"/>')
    return s, 300, 300


def add_wiring_tile():
    s = ('<rect width="300" height="300" fill="#eef2f5"/>'
         '<rect x="12" y="12" width="276" height="276" rx="18" fill="none" stroke="#9aa7b3" stroke-width="6" stroke-dasharray="22 14"/>'
         '<rect x="60" y="70" width="70" height="90" rx="8" fill="#57606f"/>'
         '<rect x="70" y="85" width="50" height="10" fill="#dfe4ea"/><rect x="70" y="105" width="50" height="10" fill="#dfe4ea"/>'
         '<rect x="70" y="125" width="50" height="10" fill="#dfe4ea"/>'
         '<path d="M130 90 C170 90 160 130 200 130" fill="none" stroke="#c0392b" stroke-width="6"/>'
         '<path d="M130 110 C165 110 165 150 200 150" fill="none" stroke="#2d3436" stroke-width="6"/>'
         '<circle cx="218" cy="140" r="26" fill="#1f6fb2"/>'
         '<rect x="213" y="124" width="10" height="32" rx="3" fill="#fff"/><rect x="202" y="135" width="32" height="10" rx="3" fill="#fff"/>'
         '<text x="150" y="230" font-family="DejaVu Sans, sans-serif" font-size="24" fill="#3d4b57" text-anchor="middle">Add wiring</text>'
         '<text x="150" y="260" font-family="DejaVu Sans, sans-serif" font-size="24" fill="#3d4b57" text-anchor="middle">diagram</text>')
    return s, 300, 300


def not_found():
    s = ('<rect width="300" height="225" fill="#eef2f5"/>'
         '<rect x="95" y="50" width="110" height="80" rx="8" fill="none" stroke="#9aa7b3" stroke-width="6"/>'
         '<path d="M105 120 L135 85 L155 105 L170 92 L195 120 Z" fill="#9aa7b3"/><circle cx="178" cy="72" r="8" fill="#9aa7b3"/>'
         '<line x1="85" y1="140" x2="215" y2="40" stroke="#c0392b" stroke-width="8" stroke-linecap="round"/>')
    return s, 300, 225


def emit(name, drawing):
    body, w, h = drawing
    os.makedirs(SVG, exist_ok=True)
    svg_path = os.path.join(SVG, name + '.svg')
    with open(svg_path, 'w', encoding='utf-8') as f:
        f.write(f'<?xml version="1.0" encoding="UTF-8"?>\n<svg xmlns="http://www.w3.org/2000/svg" width="{w}" '
                f'height="{h}" viewBox="0 0 {w} {h}">{DEFS}{body}</svg>\n')
    png = os.path.join(SVG, name + '.png')
    subprocess.check_call(['rsvg-convert', '-o', png, svg_path])
    # Any PNG to JPEG converter that takes "<in> <out>" will do (JPEG_CONVERTER), by default ImageMagick's.
    converter = os.environ.get('JPEG_CONVERTER')
    target = os.path.join(OUT, name + '.jpg')
    if converter:
        subprocess.check_call([converter, png, target])
    else:
        subprocess.check_call(['convert', png, '-background', 'white', '-flatten', '-quality', '90', target])
    os.remove(png)


def main():
    for name, (label, colour, antenna) in STATIONS.items():
        emit(name, station(label, colour, antenna, small=name in ('Kyrex2Muni', 'QV3-Lite', '2850')))
    emit('AddNewImage', add_tile())
    emit('AddWiringDiagram', add_wiring_tile())
    emit('ImageNotFound', not_found())


if __name__ == '__main__':
    main()
