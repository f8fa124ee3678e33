<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>TQV3Measurements</name>
    <message><source>Running Avg</source><translation>Gleitender Mittelwert</translation></message>
    <message><source>Modbus</source><translation>Modbus-Sensor</translation></message>
    <message><source>Short</source><translation>Kurz</translation></message>
    <message><source>Last</source><translation>Letzter Wert</translation></message>
    <message><source>Precip Accumulation</source><translation>Niederschlagssumme</translation></message>
    <message><source>Holding</source><translation>Halteregister</translation></message>
</context>
</TS>
