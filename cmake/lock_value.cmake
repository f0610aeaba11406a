# The number that the printers expect in the QLOCKKEY line when they report status.
set(PCL5C_LOCK_VALUE "0000000" CACHE STRING "The printers' lock value for status reporting: seven decimal digits")

if(NOT PCL5C_LOCK_VALUE MATCHES "^[0-9][0-9][0-9][0-9][0-9][0-9][0-9]$")
    message(FATAL_ERROR "PCL5C_LOCK_VALUE must be seven decimal digits.")
endif()

set_source_files_properties(${PROJECT_SOURCE_DIR}/src/pjl/lock_key.cpp
    PROPERTIES COMPILE_DEFINITIONS "PCL5C_LOCK_VALUE=\"${PCL5C_LOCK_VALUE}\"")
