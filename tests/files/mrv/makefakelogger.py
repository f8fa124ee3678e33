#!/usr/bin/env python3
"""Writes the configuration files the fake MRV loggers hold, written here field by field with struct and zlib.crc32,
never by the program's encoder, so that a misreading of the format cannot hide on both sides; the program's reader
is checked against them (tests/mrv/tst_tmrvsetupfile.cpp):
  fakelogger.bin          what the fake logger of the tests (tests/fakes/tfakemrvdialect) holds from the factory:
                          a logger named "Dam 3" with the five channels of a new logger
  handrunlogger.bin       what the hand-run fake logger (tests/demo/fakestation.cpp) holds: the same logger with
                          one IP transmission to one HTTP server and one SMS transmission
  handrunlogger-sms.bin   the same with SMS listening on (fakestation --mrv-secret), its password the plain text
                          "abc" in a field of the length of a scrambled three-character password, which the fake
                          replaces with its own scrambling

    python3 tests/files/mrv/makefakelogger.py tests/files/mrv

File layout (all numbers unsigned 32-bit little-endian unless said otherwise):
  0    header, 256 bytes: source, time of last configuration change, time of last parameter change, total size,
       device type 0x001D0000, device name "QMB27R" (8 bytes, NUL-padded), creator text (20 bytes, NUL-padded),
       CRC-32 of the whole file (computed with FF FF FF FF in its place), then 0xFF up to 256
  256  parameter list, 20 bytes an entry: function code, instance (from 1 per code), absolute offset of the
       module's record, parameter number (from 1; parameter 1 is the variant), absolute offset of the value
       then twenty bytes 0xFF
       module table, 24 bytes a record: category, function code, instance, and category, function code and
       instance of the next module of the same channel (zeros for a module outside a channel and the last one)
       value area: each value is its tag, for texts a count, then the payload, zero-padded to a multiple of 4
       fill: 0xFF up to a multiple of 128
Tags: 4 signed 32-bit, 5 unsigned 32-bit, 6 single float, 10 text (count, then Latin-1 bytes with a NUL, padded with
NULs to at least the maximum length + 1), 11 byte array (count, then the bytes), 15 array of unsigned 32-bit (count,
then the numbers). An empty secret text is the single byte 0 instead of its NUL, padded the same way; a plain text
in a secret field is read as it stands.

The files hold the system module, then SMS listening, the channels, the IP transmissions, the SMS transmissions and
the IP servers, in the logger's order. The other single modules (COM interfaces and devices, the IP connection, time
synchronisation) are left out: a file without them loads with the defaults of a new logger.
"""
import os
import struct
import sys
import zlib

TEXT, BYTES, U32, I32, FLOAT, U32_ARRAY = 10, 11, 5, 4, 6, 15


def padded(value):
    return value + b"\0" * (-len(value) % 4)


def text(s, maximum=-1):
    """A plain text: Latin-1, cut to its maximum, a NUL, then NULs while not longer than the maximum."""
    payload = s.encode("latin-1")
    if maximum >= 1:
        payload = payload[:maximum]
    payload += b"\0"
    while len(payload) <= maximum:
        payload += b"\0"
    return struct.pack("<II", TEXT, len(payload)) + payload


def empty_secret(maximum):
    """An empty secret text: the single byte 0, then NULs while not longer than the maximum."""
    payload = b"\0" * (maximum + 1)
    return struct.pack("<II", TEXT, len(payload)) + payload


def text_sized(s, count):
    """A plain text, its NUL and NULs up to count bytes."""
    payload = s.encode("latin-1").ljust(count, b"\0")
    return struct.pack("<II", TEXT, count) + payload


def text_list(items):
    """A list of texts: one text without a maximum, each item followed by a carriage return."""
    return text("".join(item + "\r" for item in items))


def u32(n):
    return struct.pack("<II", U32, n)


def i32(n):
    return struct.pack("<Ii", I32, n)


def f32(x):
    return struct.pack("<If", FLOAT, x)


def byte_array(b):
    return struct.pack("<II", BYTES, len(b)) + b


def u32_array(numbers):
    return struct.pack("<II", U32_ARRAY, len(numbers)) + b"".join(struct.pack("<I", n) for n in numbers)


# Function codes and categories of the modules in this file.
SYSTEM = (257, 1)
CHANNEL = (304, 1)
INSTANTANEOUS = (305, 3)
TRIGGER = (306, 1)
PRESSURE = (320, 2)
WATER_TEMPERATURE = (321, 2)
SUPPLY_VOLTAGE = (322, 2)
RSSI = (323, 2)
POWER_CONSUMPTION = (326, 2)
STORAGE = (384, 4)
SCALING = (416, 3)
EXTREMES = (420, 3)
IP_SERVER = (275, 9)
IP_TRANSMISSION = (278, 9)
SMS_TRANSMISSION = (279, 9)
SMS_LISTENING = (280, 9)

NO_UUIDS = text_list(["", "", ""])

# The system module: parameters 1 to 11.
system = (SYSTEM, [
    u32(1),                     # 1 variant
    text("0000000001", 10),     # 2 station number
    text("Dam 3", 40),          # 3 station name
    u32(1),                     # 4 language: English
    i32(0),                     # 5 time zone: UTC, in minutes
    u32(0),                     # 6 European daylight saving: off
    byte_array(b"\0"),          # 7 password: none
    u32(0),                     # 8 configuration backup transmission: none
    u32(1),                     # 9 backup format: BIN
    text("0\r0"),               # 10 position: longitude 0, latitude 0
    text_list(["", "", ""]),    # 11 UUIDs 1 to 3
])


def channel_head(number, name, unit, right_digits):
    return (CHANNEL, [
        u32(1),                 # 1 variant
        text(number, 4),        # 2 channel number
        text(name, 40),         # 3 name
        text(unit, 10),         # 4 unit
        u32(right_digits),      # 5 decimal places
        NO_UUIDS,               # 6 UUIDs 1 to 3
    ])


def trigger(channel, seconds):
    return (TRIGGER, [u32(channel), u32(seconds)])                  # variant, sampling interval


def instantaneous(channel, observed):
    on = 1 if observed else 0
    return (INSTANTANEOUS, [u32(channel), u32(on), u32(on), u32(0)])  # manual entry, update measured, reserved


def scaling(channel):
    return (SCALING, [u32(channel), f32(1.0), f32(0.0)])            # slope, offset


def extremes(channel):
    return (EXTREMES, [u32(channel), u32(2)])                       # reserved, 2 as from the factory


def storage(channel):
    return (STORAGE, [u32(channel)])


def sensor(code, channel):
    return (code, [u32(channel)])


channels = [
    # Channel 1: the pressure sonde, reporting the distance down to the water in metres.
    [channel_head("0001", "Distance to Water", "m", 3), trigger(1, 3600),
     (PRESSURE, [u32(1),           # 1 variant
                 u32(0xFFFFFFFF),  # 2 reserved
                 u32(0),           # 3 measurement type: water level
                 u32(0),           # 4 pressure unit: bar
                 u32(0),           # 5 level unit: m
                 u32(1),           # 6 measurement mode: distance to water
                 f32(9.81),        # 7 gravity, m/s2
                 f32(0.99997)]),   # 8 water density
     scaling(1), instantaneous(1, True), extremes(1), storage(1)],
    # Channel 2: the water temperature in degrees Celsius.
    [channel_head("0002", "Water Temperature", "\u00b0C", 1), trigger(2, 3600),
     (WATER_TEMPERATURE, [u32(2), u32(0)]),  # variant, unit: degrees Celsius
     scaling(2), instantaneous(2, False), extremes(2), storage(2)],
    # Channels 3 to 5: the logger's own readings, once a day.
    [channel_head("UBAT", "Supply Voltage", "V", 2), trigger(3, 86400), sensor(SUPPLY_VOLTAGE, 3),
     instantaneous(3, False), storage(3)],
    [channel_head("PBAT", "Power Consumption", "mAh", 0), trigger(4, 86400), sensor(POWER_CONSUMPTION, 4),
     instantaneous(4, False), storage(4)],
    [channel_head("RSSI", "Signal Strength", "", 0), trigger(5, 86400), sensor(RSSI, 5),
     instantaneous(5, False), storage(5)],
]


# The hand-run logger's IP transmission: every hour, channel 0001 in Plovex-ML to server 1.
ip_transmission = (IP_TRANSMISSION, [
    u32(1),                     # 1 variant
    text("Transmission 1", 40), # 2 name
    u32(1),                     # 3 index
    u32(3600),                  # 4 scheduled interval, seconds
    u32(1),                     # 5 connection
    u32_array([1, 0]),          # 6 servers 1 and 2: server 1, none
    u32(1),                     # 7 server retries
    u32(1),                     # 8 connection retries
    u32(0),                     # 9 redundancy mode: server 2 as backup
    text("0001", 64),           # 10 sensors
    u32(5),                     # 11 data format: Plovex-ML
    u32(0),                     # 12 scheduled time, seconds after midnight
    u32_array([43200, 21600, 10800]),  # 13 limit intervals 1 to 3
    u32(1),                     # 14 station info
    u32(0),                     # 15 station events
    u32(0),                     # 16 channel events
    u32(1),                     # 17 statistics
    u32(0),                     # 18 compression: none
    u32(1),                     # 19 UUID index
    u32(0),                     # 20 stream data
    text(".", 4),               # 21 decimal separator
    text(";", 4),               # 22 column separator
    text("", 16),               # 23 error value
    text("", 64),               # 24 date format
    text("", 64),               # 25 time format
    text("", 64),               # 26 header column
    u32(0),                     # 27 channel name in the header
    u32(1),                     # 28 separate date and time
    u32(1),                     # 29 header
    u32(0),                     # 30 quotes
])

# Its server: HTTP, no address yet (group A: paths, basic authentication, user, password, timeout, TLS mode).
ip_server = (IP_SERVER, [
    u32(1),                     # 1 variant
    u32(0),                     # 2 server type: HTTP
    text("", 100),              # 3 address
    u32(80),                    # 4 port
    text("Server 1", 40),       # 5 server name
    u32(1),                     # 6 index
    text("", 100),              # 7 data path
    text("", 100),              # 8 command path
    text("", 100),              # 9 acknowledge path
    text("", 100),              # 10 alarm path
    text("", 100),              # 11 configuration path
    text("", 100),              # 12 firmware path
    u32(0),                     # 13 basic authentication: off
    text("", 64),               # 14 user name
    empty_secret(50),           # 15 password: none
    u32(20),                    # 16 timeout, seconds
    u32(3),                     # 17 TLS mode
])

# Its SMS transmission: once a day, channel 0001 to one phone number (texts without a length limit).
sms_transmission = (SMS_TRANSMISSION, [
    u32(1),                     # 1 variant
    u32(1),                     # 2 (kept as the logger has it)
    u32(86400),                 # 3 scheduled interval, seconds
    u32(0),                     # 4 scheduled time, seconds after midnight
    u32_array([43200, 21600, 10800]),  # 5 limit intervals 1 to 3
    text("+491701234567"),      # 6 phone number 1
    text(""),                   # 7 phone number 2
    u32(0),                     # 8 max. message count, less 1
    u32(0),                     # 9 protocol: Plovex Binary
    text("0001"),               # 10 sensors
])

# SMS listening, once a day at noon. The password "abc" stands plain in six bytes, the length of "abc" and its NUL
# scrambled (1, the seed index, four bytes), so that the fake can put its own scrambling in its place.
sms_listening = (SMS_LISTENING, [
    u32(1),                     # 1 variant
    u32(2),                     # 2 (kept as the logger has it)
    u32(86400),                 # 3 listening interval, seconds
    u32(43200),                 # 4 scheduled time, seconds after midnight
    text_sized("abc", 6),       # 5 password (a secret field)
    text(""),                   # 6 additional text
    u32(0),                     # 7 acknowledge SMS commands: off
])


def build(before=(), after=()):
    """The file of the logger: its system module, the modules before its channels, its channels, the modules after
    them."""
    instances = {}
    modules = []   # (code, category, instance, parameters)
    records = []   # six numbers each

    def next_instance(code):
        instances[code] = instances.get(code, 0) + 1
        return instances[code]

    def add_single(module):
        (code, category), parameters = module
        modules.append((code, category, next_instance(code), parameters))
        records.append((category, code, modules[-1][2], 0, 0, 0))

    for module in (system,) + tuple(before):
        add_single(module)
    for chain in channels:
        numbered = [(code, category, next_instance(code), parameters) for (code, category), parameters in chain]
        for i, module in enumerate(numbered):
            modules.append(module)
            following = numbered[i + 1] if i + 1 < len(numbered) else None
            records.append((module[1], module[0], module[2]) +
                           ((following[1], following[0], following[2]) if following else (0, 0, 0)))
    for module in after:
        add_single(module)

    entry_count = sum(len(m[3]) for m in modules)
    table_at = 256 + 20 * entry_count + 20
    values_at = table_at + 24 * len(records)
    entries = b""
    values = b""
    for index, (code, category, instance, parameters) in enumerate(modules):
        for number, value in enumerate(parameters, start=1):
            entries += struct.pack("<5I", code, instance, table_at + 24 * index, number, values_at + len(values))
            values += padded(value)
    body = entries + b"\xff" * 20 + b"".join(struct.pack("<6I", *r) for r in records) + values
    size = 256 + len(body)
    total = size + (-size % 128)
    body += b"\xff" * (total - size)

    # A fixed time for both changes (seconds from 1970-01-01 00:00 local time): 2026-01-01 00:00.
    changed = 1767225600
    header = bytearray(b"\xff" * 256)
    struct.pack_into("<5I", header, 0, 1, changed, changed, total, 0x001D0000)
    header[20:28] = b"QMB27R".ljust(8, b"\0")
    header[28:48] = b" lumeDax v1.2.300".ljust(20, b"\0")
    data = bytearray(header) + body
    struct.pack_into("<I", data, 48, zlib.crc32(bytes(data)) & 0xFFFFFFFF)
    return bytes(data)


FILES = {
    "fakelogger.bin": build(),
    "handrunlogger.bin": build(after=(ip_transmission, sms_transmission, ip_server)),
    "handrunlogger-sms.bin": build(before=(sms_listening,), after=(ip_transmission, sms_transmission, ip_server)),
}

if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: makefakelogger.py <output folder>")
    for name, data in FILES.items():
        with open(os.path.join(sys.argv[1], name), "wb") as out:
            out.write(data)
