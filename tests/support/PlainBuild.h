#pragma once

// Whether this build runs the program as users get it: sanitizers multiply
// its memory and time, so checks of those hold only without them.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool isPlainBuild = false;
#elif defined(__has_feature)
inline constexpr bool isPlainBuild = !__has_feature(address_sanitizer) && !__has_feature(thread_sanitizer)
                                  && !__has_feature(memory_sanitizer);
#else
inline constexpr bool isPlainBuild = true;
#endif
