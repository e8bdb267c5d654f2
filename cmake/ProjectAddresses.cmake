# Where the program says it comes from: the project page and the contact
# address it names in the user agent sent to every site, the namespace of its
# OPML marks, and the package's metainfo. A packager sets both; the defaults
# are reserved names that belong to nobody, so that an unset build never
# points a site's operator at somebody else's address.
set(PELMOR_HOMEPAGE "https://oxbell.invalid/pelmor" CACHE STRING
    "Project page named in the user agent, the OPML namespace and the package")
set(PELMOR_CONTACT "pelmor@oxbell.invalid" CACHE STRING
    "Contact address named in the user agent and the package")

string(REGEX REPLACE "/+$" "" PELMOR_OPML_NAMESPACE "${PELMOR_HOMEPAGE}")
string(APPEND PELMOR_OPML_NAMESPACE "/opml")

# The application id is the project page's host reversed, with the program's
# name: https://oxbell.invalid/pelmor gives invalid.oxbell.pelmor. It names
# the package's metainfo and the panel's name on the session bus.
string(REGEX REPLACE "^[a-z]+://([^/:]+).*$" "\\1" homepage_host "${PELMOR_HOMEPAGE}")
string(REPLACE "." ";" host_labels "${homepage_host}")
list(REVERSE host_labels)
list(JOIN host_labels "." PELMOR_APP_ID)
string(APPEND PELMOR_APP_ID ".pelmor")

configure_file(${CMAKE_CURRENT_LIST_DIR}/ProjectAddresses.h.in
    ${CMAKE_BINARY_DIR}/generated/ProjectAddresses.h @ONLY)
add_library(pelmor_project_addresses INTERFACE)
target_include_directories(pelmor_project_addresses INTERFACE ${CMAKE_BINARY_DIR}/generated)
