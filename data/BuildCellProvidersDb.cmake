# cmake -P script: builds the packaged cellular-provider presets into a temporary file and moves it into place
# only when every statement ran and the rows pass the checks, so a failed build never leaves a broken package.
set(tmp ${OUT}.tmp)
file(REMOVE ${tmp} ${tmp}.sql)
file(WRITE ${tmp}.sql ".bail on\n.read '${SRC}/schema.sql'\n.import --csv --skip 1 '${SRC}/providers.csv' providers\n")
execute_process(COMMAND ${SQLITE3} ${tmp} INPUT_FILE ${tmp}.sql RESULT_VARIABLE rc ERROR_VARIABLE err)
file(REMOVE ${tmp}.sql)
if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
  file(REMOVE ${tmp})
  message(FATAL_ERROR "Building the cellular-provider presets failed: ${err}")
endif()

# Rows only in the three regions the modem settings list, all presets, a version of 1 or more.
set(check "select (select count(*) = 0 from providers)
  + (select count(*) from providers where region not in ('Europe', 'North America', 'Other'))
  + (select count(*) from providers where userdefined <> 0 or favorite <> 0)
  + (select count(*) from providers where typeof(catm1index) <> 'integer')
  + ((select user_version from pragma_user_version) < 1);")
execute_process(COMMAND ${SQLITE3} ${tmp} "${check}" RESULT_VARIABLE rc OUTPUT_VARIABLE bad
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT rc EQUAL 0 OR NOT bad STREQUAL "0")
  file(REMOVE ${tmp})
  message(FATAL_ERROR "The cellular-provider presets fail ${bad} check(s): rows, regions, flags or version")
endif()
file(RENAME ${tmp} ${OUT})
