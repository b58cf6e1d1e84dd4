# Compiler settings shared by every target of the suite.

add_compile_options(-Wall -Wextra -Wpedantic)
# No fused multiply-add or other contraction, whatever the target or a later
# flag allows: every figure is the rounded result of each operation as
# written, so optimisation (and inlining across files) can't change a bit.
add_compile_options(-ffp-contract=off)
if(ISA_WARNINGS_AS_ERRORS)
  add_compile_options(-Werror)
endif()

if(ISA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# isa_numeric_library(<target>)
# A numerical core: in the optimised build its small helpers are inlined
# across files by link-time optimisation (where the compiler supports it).
include(CheckIPOSupported)
check_ipo_supported(RESULT ISA_IPO_SUPPORTED OUTPUT ISA_IPO_OUTPUT LANGUAGES CXX)
function(isa_numeric_library target)
  if(ISA_IPO_SUPPORTED AND NOT ISA_SANITIZE)
    set_property(TARGET ${target} PROPERTY INTERPROCEDURAL_OPTIMIZATION_RELEASE ON)
  endif()
endfunction()

# isa_add_gtest(<name> SOURCES <files...> LIBS <targets...> [ENVIRONMENT <VAR=value...>])
# One GoogleTest executable, registered with CTest test by test.
function(isa_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  # The discovered tests' properties travel as one flat list, so a list value
  # would keep its first element only: each variable gets a keyword of its
  # own, and set_tests_properties gathers them.
  set(properties TIMEOUT 120)
  foreach(variable IN LISTS ARG_ENVIRONMENT)
    list(APPEND properties ENVIRONMENT "${variable}")
  endforeach()
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ${properties})
endfunction()

# isa_add_benchmark(<name> SOURCES <files...> LIBS <targets...>)
# Built with the tests, run by hand: figures are read, not asserted.
function(isa_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
endfunction()
