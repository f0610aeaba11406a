# The mask of the credential cipher. It must be the one that the host's settings pages encipher with.
set(PCL5C_CIPHER_MASK "c35a9e17e84b72d02fb6618cf439a50d7be2569f14cd83386aaf05d9974ef12c"
    CACHE STRING "The 32 bytes of the credential cipher's mask, as 64 hexadecimal digits")

string(LENGTH "${PCL5C_CIPHER_MASK}" digits)
if(NOT digits EQUAL 64 OR NOT PCL5C_CIPHER_MASK MATCHES "^[0-9A-Fa-f]+$")
    message(FATAL_ERROR "PCL5C_CIPHER_MASK must be 32 bytes, written as 64 hexadecimal digits.")
endif()

string(REGEX REPLACE "(..)" "0x\\1," bytes "${PCL5C_CIPHER_MASK}")
set_source_files_properties(${PROJECT_SOURCE_DIR}/src/pjl/credential_cipher.cpp
    PROPERTIES COMPILE_DEFINITIONS "PCL5C_CIPHER_MASK=${bytes}")
