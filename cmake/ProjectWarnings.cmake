# Warnings are errors on the project's own targets only; Qt's generated code and
# third-party headers are left to their own standards.
function(trelvane_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
endfunction()
