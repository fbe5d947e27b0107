# Build settings shared by the game, the tools and the tests. They end up in one generated
# header, build/generated/IbSettings.h; nothing else in the tree spells out their values.

set(IB_DATA_KEY "4B1D7E2A93C05F68" CACHE STRING
    "The 8-byte content key (16 hex digits) of every enciphered content file")
set(IB_SHELL_CLASS "com.quarn.ironbulwark2.IronBulwark" CACHE STRING
    "The Java class that declares the native methods and showMessageBox")
set(IB_DOWNLOAD_BASE "http://downloads.ironbulwark.invalid" CACHE STRING
    "Scheme and host of the start-up downloads")

if(NOT IB_DATA_KEY MATCHES "^[0-9A-Fa-f]+$")
    message(FATAL_ERROR "IB_DATA_KEY must be 16 hex digits")
endif()
string(LENGTH "${IB_DATA_KEY}" _ib_key_len)
if(NOT _ib_key_len EQUAL 16)
    message(FATAL_ERROR "IB_DATA_KEY must be 16 hex digits")
endif()
if(IB_DATA_KEY MATCHES "^0+$")
    message(FATAL_ERROR "IB_DATA_KEY must not be all zero")
endif()
if(NOT IB_SHELL_CLASS MATCHES "^[A-Za-z_$][A-Za-z0-9_$]*(\\.[A-Za-z_$][A-Za-z0-9_$]*)*$")
    message(FATAL_ERROR "IB_SHELL_CLASS must be a fully qualified Java class name")
endif()
if(NOT IB_DOWNLOAD_BASE MATCHES "^https?://[A-Za-z0-9.-]+(:[0-9]+)?$")
    message(FATAL_ERROR "IB_DOWNLOAD_BASE must be a scheme and a host, such as http://example.com")
endif()

set(IB_DATA_KEY_BYTES "")
foreach(_i RANGE 0 14 2)
    string(SUBSTRING "${IB_DATA_KEY}" ${_i} 2 _byte)
    list(APPEND IB_DATA_KEY_BYTES "0x${_byte}")
endforeach()
list(JOIN IB_DATA_KEY_BYTES ", " IB_DATA_KEY_BYTES)
string(REPLACE "." "/" IB_SHELL_CLASS_JNI "${IB_SHELL_CLASS}")
# The shell class's package ("" for none) and simple name, for the generated Java sources.
if(IB_SHELL_CLASS MATCHES "^(.*)\\.([^.]+)$")
    set(IB_SHELL_PACKAGE "${CMAKE_MATCH_1}")
    set(IB_SHELL_CLASS_NAME "${CMAKE_MATCH_2}")
else()
    set(IB_SHELL_PACKAGE "")
    set(IB_SHELL_CLASS_NAME "${IB_SHELL_CLASS}")
endif()
# The prefix of the exported native methods' names, mangled as JNI does: "_" becomes "_1",
# "$" becomes "_00024" and each "." a "_".
string(REPLACE "_" "_1" IB_SHELL_NATIVE_PREFIX "${IB_SHELL_CLASS}")
string(REPLACE "$" "_00024" IB_SHELL_NATIVE_PREFIX "${IB_SHELL_NATIVE_PREFIX}")
string(REPLACE "." "_" IB_SHELL_NATIVE_PREFIX "Java_${IB_SHELL_NATIVE_PREFIX}")

set(IB_GENERATED_DIR "${CMAKE_BINARY_DIR}/generated")
configure_file("${CMAKE_CURRENT_LIST_DIR}/IbSettings.h.in" "${IB_GENERATED_DIR}/IbSettings.h" @ONLY)
