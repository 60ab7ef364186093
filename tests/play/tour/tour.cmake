# The screen tour: every trip of screens.tour becomes a script of its own, run as `tour.TRIP.LANGUAGE`. In the tour's
# three languages a trip starts on a 4:3 screen and its every `check` fits there, is turned to each of the other shapes
# and fits there too, and is turned back; in the other languages it only fits on the 4:3 screen. A trip marked `still`
# holds screens that a player cannot turn, and starts once at each shape instead. A trip marked `three` runs only in the
# tour's three languages, for a long road that the other languages would only take again.
#
# Lines of a trip:
#   == NAME [still] [three]: OPTIONS   begins a trip, with the options of playtest
#   start                      taps through the title screen to the home page
#   check [LINE]               the checks of the screen that is open, with that line after each fits
#   anything else              a line of the script, as it stands

set(tour_table ${CMAKE_CURRENT_LIST_DIR}/screens.tour)
set(tour_shapes 1024x768 1280x720 1680x720 2520x1080 2048x1536)
set(tour_languages en de ru)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${tour_table})

set(tour_start "until @tap_to_continue\ntap 0.5,0.5\nuntil /tiles/quick_match\nwait 1\n")
list(GET tour_shapes 0 tour_first_shape)
list(SUBLIST tour_shapes 1 -1 tour_other_shapes)

# Writes the trip's two scripts, the one that turns and the one that only fits, and adds its tests.
function(tour_add_trip name still three options lines)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/tour)
  set(turning "# The screen tour's trip \"${name}\", made from screens.tour.\n")
  set(fitting "${turning}")
  foreach(line IN LISTS lines)
    if(line STREQUAL "start")
      string(APPEND turning "${tour_start}")
      string(APPEND fitting "${tour_start}")
    elseif(line MATCHES "^check( (.*))?$")
      set(fits "fits\n")
      if(CMAKE_MATCH_2)
        string(APPEND fits "${CMAKE_MATCH_2}\n")
      endif()
      string(APPEND fitting "${fits}")
      string(APPEND turning "${fits}")
      if(NOT still)
        foreach(shape ${tour_other_shapes} ${tour_first_shape})
          string(APPEND turning "resize ${shape}\nwait 0.5\n${fits}")
        endforeach()
      endif()
    else()
      string(APPEND turning "${line}\n")
      string(APPEND fitting "${line}\n")
    endif()
  endforeach()
  file(WRITE ${folder}/${name}.play "${turning}")
  file(WRITE ${folder}/${name}.fits.play "${fitting}")
  separate_arguments(options)
  foreach(language en ${other_languages})
    if(three AND NOT language IN_LIST tour_languages)
      continue()
    endif()
    if(language IN_LIST tour_languages)
      if(still)
        foreach(shape ${tour_shapes})
          add_test(NAME tour.${name}.${language}.${shape}
                   COMMAND playtest ${options} --language ${language} --size ${shape} ${folder}/${name}.play)
        endforeach()
      else()
        add_test(NAME tour.${name}.${language}
                 COMMAND playtest ${options} --language ${language} --size ${tour_first_shape} ${folder}/${name}.play)
      endif()
    else()
      add_test(NAME tour.${name}.${language}
               COMMAND playtest ${options} --language ${language} --size ${tour_first_shape} ${folder}/${name}.fits.play)
    endif()
  endforeach()
endfunction()

# Blank lines are dropped; a line that starts with `#` is a comment of the table.
file(STRINGS ${tour_table} tour_lines)
set(trip "")
foreach(line IN LISTS tour_lines)
  if(line MATCHES "^#" OR line MATCHES "^[ ]*$")
    continue()
  endif()
  if(line MATCHES "^== ([a-z0-9_]+)( still)?( three)?:(.*)$")
    if(trip)
      tour_add_trip(${trip} "${trip_still}" "${trip_three}" "${trip_options}" "${trip_lines}")
    endif()
    set(trip ${CMAKE_MATCH_1})
    set(trip_still "${CMAKE_MATCH_2}")
    set(trip_three "${CMAKE_MATCH_3}")
    string(STRIP "${CMAKE_MATCH_4}" trip_options)
    set(trip_lines "")
  elseif(NOT trip)
    message(FATAL_ERROR "screens.tour: a line before the first trip: ${line}")
  else()
    list(APPEND trip_lines "${line}")
  endif()
endforeach()
if(trip)
  tour_add_trip(${trip} "${trip_still}" "${trip_three}" "${trip_options}" "${trip_lines}")
endif()
