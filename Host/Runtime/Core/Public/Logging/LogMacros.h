// UE_LOG and the log category declaration macros.
//
//   DECLARE_LOG_CATEGORY_EXTERN(LogMine, Log, All);  // header: a global variable named LogMine
//   DEFINE_LOG_CATEGORY(LogMine);                     // one .cpp
//   UE_LOG(LogMine, Warning, TEXT("Count %d of %s"), Count, *Name);
//
// The format is printf-style (%s takes const TCHAR*) and must be a character array literal.
// Messages above the category's verbosity are dropped; Fatal logs and then aborts.
#pragma once

#include "CoreTypes.h"
#include "Logging/LogCategory.h"
#include "Logging/LogVerbosity.h"
#include "Templates/UnrealTypeTraits.h"

#ifndef COMPILED_IN_MINIMUM_VERBOSITY
// The ceiling UE_LOG applies to every category: a message more detailed than this is left out at
// compile time. Define it before including this header to lower it. It must be a bare enumerator
// name, because UE_LOG writes it directly after ELogVerbosity::.
#define COMPILED_IN_MINIMUM_VERBOSITY VeryVerbose
#endif

// Where the logging macros end up. The functions are static, so no hidden this argument shifts the
// positions given to UE_PRINTF_FORMAT: in Logf the format is parameter 5 and its arguments start
// at 6, in LogfFatal 4 and 5. Adding or removing a parameter before Fmt means changing those
// numbers too.
struct CORE_API FMsg
{
	// Formats and sends a message to GLog.
	static void Logf(const ANSICHAR* File, int32 Line, const FName& Category, ELogVerbosity::Type Verbosity,
		const TCHAR* Fmt, ...) UE_PRINTF_FORMAT(5, 6);
	// Formats, sends the message as Fatal and aborts.
	UE_NORETURN static void LogfFatal(const ANSICHAR* File, int32 Line, const FName& Category, const TCHAR* Fmt, ...)
		UE_PRINTF_FORMAT(4, 5);
	// Sends an already formatted message.
	static void Log(const FName& Category, ELogVerbosity::Type Verbosity, const TCHAR* Message);
};

// The branch is chosen at compile time from the masked verbosity. Fatal comes first and skips both
// the limits and IsSuppressed, so a muted category still aborts. Other messages must pass the
// global ceiling and the category's own limit, where a larger value means more detail; past
// either, no logging call remains. What is left asks IsSuppressed at run time, and the arguments
// are evaluated only if that lets the message through, so they must not carry needed side effects.
// The do/while makes the macro one statement, usable in an unbraced if/else.
#define UE_LOG(CategoryName, Verbosity, Format, ...)                                                             \
	do                                                                                                           \
	{                                                                                                            \
		static_assert(TIsArrayOrRefOfType<decltype(Format), TCHAR>::Value, "Formatting string must be a TCHAR array."); \
		constexpr ELogVerbosity::Type UE_LOG_Verbosity = ELogVerbosity::Verbosity;                               \
		if constexpr ((UE_LOG_Verbosity & ELogVerbosity::VerbosityMask) == ELogVerbosity::Fatal)                   \
		{                                                                                                        \
			FMsg::LogfFatal(__FILE__, __LINE__, CategoryName.GetCategoryName(), Format, ##__VA_ARGS__);          \
		}                                                                                                        \
		else if constexpr ((UE_LOG_Verbosity & ELogVerbosity::VerbosityMask)                                     \
							   <= ELogVerbosity::COMPILED_IN_MINIMUM_VERBOSITY                                   \
						   && (UE_LOG_Verbosity & ELogVerbosity::VerbosityMask)                                  \
							   <= std::decay_t<decltype(CategoryName)>::CompileTimeVerbosity)                    \
		{                                                                                                        \
			if (!CategoryName.IsSuppressed(UE_LOG_Verbosity))                                                    \
			{                                                                                                    \
				FMsg::Logf(__FILE__, __LINE__, CategoryName.GetCategoryName(), UE_LOG_Verbosity, Format, ##__VA_ARGS__); \
			}                                                                                                    \
		}                                                                                                        \
	} while (false)

// An expression rather than a statement, for guarding work that only serves a log message. The
// constant comparison comes first, so a verbosity beyond the category's compile-time limit yields
// false without calling IsSuppressed.
#define UE_LOG_ACTIVE(CategoryName, Verbosity)                                                            \
	((ELogVerbosity::Type(ELogVerbosity::Verbosity & ELogVerbosity::VerbosityMask)                         \
		 <= std::decay_t<decltype(CategoryName)>::CompileTimeVerbosity)                                   \
		&& !CategoryName.IsSuppressed(ELogVerbosity::Verbosity))

// Runs the given code only while the category would accept this verbosity. The code is a single
// macro argument, so a comma outside parentheses would split it and fail to compile.
#define UE_SUPPRESS(CategoryName, Verbosity, ExecuteCodeWithSuppression) \
	do                                                                   \
	{                                                                    \
		if (UE_LOG_ACTIVE(CategoryName, Verbosity))                      \
		{                                                                \
			ExecuteCodeWithSuppression;                                  \
		}                                                                \
	} while (false)

// Condition is evaluated once, whatever the verbosity, while the format arguments wait until it is
// true and UE_LOG accepts the message. With Fatal, a false condition means no abort.
#define UE_CLOG(Condition, CategoryName, Verbosity, Format, ...)    \
	do                                                              \
	{                                                               \
		if (Condition)                                              \
		{                                                           \
			UE_LOG(CategoryName, Verbosity, Format, ##__VA_ARGS__); \
		}                                                           \
	} while (false)

// The category's own type: its name and verbosities fixed, so the compiler drops what they exclude.
#define HOST_LOG_CATEGORY_TYPE(CategoryName, DefaultVerbosity, CompileTimeVerbosity)                          \
	struct FLogCategory##CategoryName                                                                         \
		: public FLogCategory<ELogVerbosity::DefaultVerbosity, ELogVerbosity::CompileTimeVerbosity>           \
	{                                                                                                         \
		FORCEINLINE FLogCategory##CategoryName()                                                              \
			: FLogCategory(TEXT(#CategoryName))                                                               \
		{                                                                                                     \
		}                                                                                                     \
	}

// Defines the category's type and declares the variable in one go, so files including the header
// know the compile-time limit as well as the name. For LogMine the type is FLogCategoryLogMine and
// the variable LogMine.
#define DECLARE_LOG_CATEGORY_EXTERN(CategoryName, DefaultVerbosity, CompileTimeVerbosity) \
	extern HOST_LOG_CATEGORY_TYPE(CategoryName, DefaultVerbosity, CompileTimeVerbosity) CategoryName;

// Needs the matching DECLARE_LOG_CATEGORY_EXTERN to be visible first, since the type and its
// verbosities come from there. A second definition in another .cpp would clash at link time.
#define DEFINE_LOG_CATEGORY(CategoryName) FLogCategory##CategoryName CategoryName;

// Type and variable together with internal linkage, so no separate declaration is needed. Used at
// namespace scope in a header, it would give each including .cpp its own category object with its
// own run-time state.
#define DEFINE_LOG_CATEGORY_STATIC(CategoryName, DefaultVerbosity, CompileTimeVerbosity) \
	static HOST_LOG_CATEGORY_TYPE(CategoryName, DefaultVerbosity, CompileTimeVerbosity) CategoryName;

#define DECLARE_LOG_CATEGORY_CLASS(CategoryName, DefaultVerbosity, CompileTimeVerbosity) \
	DEFINE_LOG_CATEGORY_STATIC(CategoryName, DefaultVerbosity, CompileTimeVerbosity)
#define DEFINE_LOG_CATEGORY_CLASS(Class, CategoryName)
