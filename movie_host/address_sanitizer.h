#pragma once
// KESTRANE_ASAN is defined when this build runs under AddressSanitizer (gcc or clang): the
// movie process then bounds its memory through the sanitizer, and the soak runs count live
// blocks through it.

#if defined(__SANITIZE_ADDRESS__)
#define KESTRANE_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KESTRANE_ASAN 1
#endif
#endif
