# SPDX-FileCopyrightText: 2026 The Trelvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The warning set applies to the project's own targets only; Qt's generated code
# and third-party headers are left to their own standards. Warnings become
# errors only in the project's own builds (the presets and ./test turn the
# option on): a distribution's newer compiler must not break its package.
option(TRELVANE_WERROR "Treat warnings as errors in the project's own code" OFF)

function(trelvane_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    if(TRELVANE_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
