# glamoria_add_test_suites(TARGET TIMEOUT): after each link of the GoogleTest program
# TARGET, registers one ctest test per suite of it (cmake/ListTestSuites.cmake), named
# after the suite; `ctest -R Suite` runs one, `TARGET --gtest_filter=...` one test.
function(glamoria_add_test_suites target timeout)
  set(suites ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${target}> -DOUT=${suites}
            -DTIMEOUT=${timeout} -P ${PROJECT_SOURCE_DIR}/cmake/ListTestSuites.cmake
    BYPRODUCTS ${suites}
    VERBATIM)
  # Until the program is built, ctest reports one test that says so.
  set(include ${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake)
  file(WRITE ${include}
    "if(EXISTS [==[${suites}]==])\n"
    "  include([==[${suites}]==])\n"
    "else()\n"
    "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include})
endfunction()
