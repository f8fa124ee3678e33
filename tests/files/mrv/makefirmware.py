#!/usr/bin/env python3
"""Writes an MRV firmware file (".bin") for the tests, built here with struct and zlib.crc32 rather than by the
program's own code, so that one misreading of the format cannot hide on both sides.

Layout (unsigned 32-bit little-endian numbers): bytes 0-427 covered by the header CRC at 500; the length of the
file from offset 596 at 496; the CRC of the file from offset 596 at 504; the version text, NUL-ended, at 564
(28 bytes); signatures 0xDEADBEEF at 592 and 0x4B1D4B1D at 596; the image from 640.

Damage is applied after the checksums are written, so that only the named fault is wrong.
"""
import argparse
import shlex
import struct
import sys
import zlib

HEADER_SIZE = 640


def build(args):
    header = bytearray((i * 31 + 7) & 0xFF for i in range(HEADER_SIZE))
    version = args.version.encode("ascii")
    field = version + b"\0" if len(version) < 28 else version[:28]
    header[564:564 + 28] = field.ljust(28, b"\0")
    first, second = 0xDEADBEEF, 0x4B1D4B1D
    if args.swap_signatures:
        first, second = second, first
    struct.pack_into("<II", header, 592, first, second)
    image = bytes((i * 7 + 3) & 0xFF for i in range(args.image_bytes))
    checked = bytes(header[596:]) + image
    struct.pack_into("<I", header, 496, len(checked) + args.length_delta)
    struct.pack_into("<I", header, 500, zlib.crc32(bytes(header[:428])) & 0xFFFFFFFF)
    struct.pack_into("<I", header, 504, zlib.crc32(checked) & 0xFFFFFFFF)
    data = bytearray(header) + image
    for offset in args.flip:
        data[offset] ^= 0x01
    if args.truncate is not None:
        data = data[:args.truncate]
    return bytes(data)


def parse(argv):
    parser = argparse.ArgumentParser(
        description="Writes one file, or with --batch one file per line of standard input (the same arguments).")
    parser.add_argument("out")
    parser.add_argument("--version", default="1.2.3")
    parser.add_argument("--image-bytes", type=int, default=1000)
    parser.add_argument("--swap-signatures", action="store_true")
    parser.add_argument("--flip", type=int, action="append", default=[], help="offset of a byte to change")
    parser.add_argument("--length-delta", type=int, default=0, help="added to the length field")
    parser.add_argument("--truncate", type=int, help="keep this many bytes")
    return parser.parse_args(argv)


def write(args):
    with open(args.out, "wb") as f:
        f.write(build(args))


def main():
    if sys.argv[1:] == ["--batch"]:
        for line in sys.stdin:
            if line.strip():
                write(parse(shlex.split(line)))
    else:
        write(parse(sys.argv[1:]))


if __name__ == "__main__":
    main()
