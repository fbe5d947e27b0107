# Warnings at zero: every target of ours links ib_warnings privately.
add_library(ib_warnings INTERFACE)
target_compile_options(ib_warnings INTERFACE -Wall -Wextra -Werror=return-type)
if(NOT IB_FUZZ)
    target_compile_options(ib_warnings INTERFACE -Werror)
endif()
