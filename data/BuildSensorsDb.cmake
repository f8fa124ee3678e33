# cmake -P script: builds the sensor catalogue into a temporary file and moves it into place only when every
# statement ran and every picture was stored, so a failed build never leaves a half-filled catalogue behind.
set(tmp ${OUT}.tmp)
file(REMOVE ${tmp} ${tmp}.sql)

set(wiring_tables KyrexWiringDiagrams Qv3WiringDiagrams Qv3SdiWiringDiagrams Qv3LITEWiringDiagrams
    Kyrex100WiringDiagrams Kyrex500WiringDiagrams)

# The Kyrex family names its default diagrams after the sensor kind; the same drawings serve under those names
# in its table (a Seametrics flow meter is wired as a DC frequency input).
set(kyrex_wiring_aliases
  TippingBucketDiagram=GenericTippingBucket SDI12Diagram=GenericSDI12Diagram
  SDI12RS485Diagram=GenericSDI12RS485Diagram 420maDiagram=4-20mA_generic_sensor_Diagram
  CounterDiagram=GenericCounterDiagram FrequencyDCDiagram=GenericFrequencyDiagram
  FrequencyDCDiagram=SeametricsFlowSensor PeriodDiagram=GenericPeriodDiagram LevelDiagram=GenericLevelDiagram)

set(sql ".bail on\n.read '${SRC}/schema.sql'\n")
string(APPEND sql ".import --csv --skip 1 '${SRC}/sensors.csv' Sensors\n")
string(APPEND sql ".import --csv --skip 1 '${SRC}/templates.csv' TemplateSource\n")
string(APPEND sql ".read '${SRC}/templates.sql'\n")

file(STRINGS ${MANIFEST} lines)
foreach(line IN LISTS lines)
  string(REPLACE "|" ";" parts "${line}")
  list(GET parts 0 kind)
  list(GET parts 1 name)
  list(GET parts 2 png)
  string(REPLACE "'" "''" qname "${name}")
  if(kind STREQUAL "sensor")
    string(APPEND sql "insert into SensorImages (name, image) values ('${qname}', readfile('${png}'));\n")
  elseif(kind STREQUAL "icon")
    string(APPEND sql "insert into IconImages (name, image) values ('${qname}', readfile('${png}'));\n")
  elseif(kind STREQUAL "wiring")
    foreach(t IN LISTS wiring_tables)
      string(APPEND sql "insert into ${t} (name, image) values ('${qname}.jpg', readfile('${png}'));\n")
    endforeach()
    foreach(alias IN LISTS kyrex_wiring_aliases)
      if(alias MATCHES "^${name}=(.+)$")
        string(APPEND sql "insert into KyrexWiringDiagrams (name, image) values ('${CMAKE_MATCH_1}.jpg', readfile('${png}'));\n")
      endif()
    endforeach()
  endif()
endforeach()
string(APPEND sql "PRAGMA user_version=7;\n")
file(WRITE ${tmp}.sql "${sql}")

execute_process(COMMAND ${SQLITE3} ${tmp} INPUT_FILE ${tmp}.sql RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
  file(REMOVE ${tmp})
  message(FATAL_ERROR "Building the sensor catalogue failed: ${err}")
endif()

# Every picture must have been read, and every picture that a sensor or template names must exist.
set(check "select
  (select count(*) from SensorImages where image is null or length(image) = 0)
+ (select count(*) from IconImages where image is null or length(image) = 0)
+ (select count(*) from KyrexWiringDiagrams where image is null or length(image) = 0)
+ (select count(*) from Sensors where sensorImage not in (select name from SensorImages))
+ (select count(*) from KyrexMeasurementTemplates where iconName <> '' and iconName not in (select name from IconImages))
+ (select count(*) from KyrexMeasurementTemplates where wiringDiagramName <> ''
     and wiringDiagramName not in (select name from KyrexWiringDiagrams));")
execute_process(COMMAND ${SQLITE3} ${tmp} "${check}" RESULT_VARIABLE rc OUTPUT_VARIABLE missing
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT rc EQUAL 0 OR NOT missing STREQUAL "0")
  file(REMOVE ${tmp})
  message(FATAL_ERROR "The sensor catalogue names ${missing} picture(s) it does not hold")
endif()
file(REMOVE ${tmp}.sql)
file(RENAME ${tmp} ${OUT})
