// Platform facts and the basic types of the host: fixed-size integers, characters and the
// compiler attribute macros.
//
// Characters: TCHAR is `char` holding UTF-8 text and TEXT("x") is the plain literal "x". (The engine
// uses UTF-16 on Linux; code that only goes through TCHAR, TEXT and the string types does not notice.)
#pragma once

#include <cstddef>
#include <cstdint>

#define PLATFORM_LINUX 1
#define PLATFORM_UNIX 1
#define PLATFORM_WINDOWS 0
#define PLATFORM_MAC 0
#define PLATFORM_APPLE 0
#define PLATFORM_ANDROID 0
#define PLATFORM_IOS 0
#define PLATFORM_DESKTOP 1
#define PLATFORM_64BITS 1
#define PLATFORM_LITTLE_ENDIAN 1
#define PLATFORM_TCHAR_IS_CHAR16 0
#define PLATFORM_TCHAR_IS_4_BYTES 0
#define PLATFORM_CACHE_LINE_SIZE 64

// ---------------------------------------------------------------------------------------------
// Types
// ---------------------------------------------------------------------------------------------
// 64-bit integers are `long long`, as in the engine, so "%lld"/"%llu" match them in every format.
typedef unsigned char uint8;
typedef unsigned short uint16;
typedef unsigned int uint32;
typedef unsigned long long uint64;
typedef signed char int8;
typedef signed short int16;
typedef signed int int32;
typedef signed long long int64;

typedef char ANSICHAR;
typedef char16_t WIDECHAR;
typedef uint8 UTF8CHAR;
typedef char16_t UCS2CHAR;
typedef char16_t UTF16CHAR;
typedef char32_t UTF32CHAR;
typedef char TCHAR; // UTF-8 code units

typedef unsigned long long UPTRINT;
typedef signed long long PTRINT;
typedef std::size_t SIZE_T;
typedef std::ptrdiff_t SSIZE_T;
typedef decltype(nullptr) TYPE_OF_NULLPTR;

#define TEXT(x) x
#define LINE_TERMINATOR TEXT("\n")
#define LINE_TERMINATOR_ANSI "\n"

// ---------------------------------------------------------------------------------------------
// Compiler attributes
// ---------------------------------------------------------------------------------------------
#define FORCEINLINE inline __attribute__((always_inline))
#define FORCENOINLINE __attribute__((noinline))
#define RESTRICT __restrict
#define VARARGS
#define CDECL
#define STDCALL
#define FORCEINLINE_DEBUGGABLE inline
#define DLLEXPORT __attribute__((visibility("default")))
#define DLLIMPORT __attribute__((visibility("default")))
#define UE_NODISCARD [[nodiscard]]
#define UE_NORETURN [[noreturn]]
#define LIKELY(x) __builtin_expect(!!(x), 1)
#define UNLIKELY(x) __builtin_expect(!!(x), 0)
#define CA_ASSUME(Expr)
#define CA_SUPPRESS(WarningNumber)
#define UE_DEBUG_BREAK() __builtin_trap()
#define PRAGMA_DISABLE_DEPRECATION_WARNINGS \
	_Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wdeprecated-declarations\"")
#define PRAGMA_ENABLE_DEPRECATION_WARNINGS _Pragma("GCC diagnostic pop")
#define UE_DEPRECATED(Version, Message) [[deprecated(Message)]]
#define GCC_ALIGN(n) __attribute__((aligned(n)))
#define MS_ALIGN(n)

// printf-style format checking for our variadic functions (argument positions count from 1,
// member functions count `this` as 1).
#define UE_PRINTF_FORMAT(FormatIndex, FirstArgIndex) __attribute__((format(printf, FormatIndex, FirstArgIndex)))

// ---------------------------------------------------------------------------------------------
// Preprocessor helpers
// ---------------------------------------------------------------------------------------------
#define PREPROCESSOR_TO_STRING_INNER(x) #x
#define PREPROCESSOR_TO_STRING(x) PREPROCESSOR_TO_STRING_INNER(x)
#define PREPROCESSOR_JOIN_INNER(x, y) x##y
#define PREPROCESSOR_JOIN(x, y) PREPROCESSOR_JOIN_INNER(x, y)
#define PREPROCESSOR_NOTHING

// Number of elements of a C array (refuses pointers).
template <typename T, std::size_t N>
char (&UEArrayCountHelper(const T (&)[N]))[N + 1];
#define UE_ARRAY_COUNT(Array) (sizeof(UEArrayCountHelper(Array)) - 1)

static_assert(sizeof(UPTRINT) == sizeof(void*), "pointer-sized integers");

#define MAX_uint8 ((uint8)0xff)
#define MAX_uint16 ((uint16)0xffff)
#define MAX_uint32 ((uint32)0xffffffff)
#define MAX_int8 ((int8)0x7f)
#define MAX_int16 ((int16)0x7fff)
#define MAX_int32 ((int32)0x7fffffff)
#define MIN_int32 ((int32)0x80000000)
#define MAX_int64 ((int64)0x7fffffffffffffff)
#define MIN_int64 ((int64)0x8000000000000000)
#define MAX_uint64 ((uint64)0xffffffffffffffff)
#define MAX_flt (3.402823466e+38F)

#define STRUCT_OFFSET(Struc, Member) offsetof(Struc, Member)
