// Assertions: check/verify stop the program, ensure reports once and carries on.
//
// A failed check writes "Assertion failed: <expression> [File:<file>] [Line: <line>]" (plus the
// formatted message of checkf/verifyf) as a Fatal log line and aborts, so a death test can match the
// expression text. ensure/ensureMsgf report the first failure of each call site as an Error log line
// and return false; ensureAlways reports every failure.
#pragma once

#include "CoreTypes.h"

#define DO_CHECK 1
#define DO_GUARD_SLOW 0
#define DO_ENSURE 1

struct CORE_API FDebug
{
	// Called with the complete failure text before a failed check aborts. It may throw (a test can
	// turn a check into an exception) or end the program itself; if it returns, the program aborts.
	using FAssertFailedHook = void (*)(const TCHAR* Message);

	UE_NORETURN static void AssertFailed(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line);
	UE_NORETURN static void AssertFailedf(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line,
		const TCHAR* Format, ...) UE_PRINTF_FORMAT(4, 5);

	// Both report and return false, so `ensure(X)` yields the value of X.
	static bool EnsureFailed(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line);
	static bool EnsureFailedf(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const TCHAR* Format, ...)
		UE_PRINTF_FORMAT(4, 5);

	// Ends the program after a Fatal message has been logged (runs the hook, then aborts).
	UE_NORETURN static void AbortAfterFatalLog(const TCHAR* Message);

	// Installs a hook (null restores the default); returns the previous one. While a hook is
	// installed, fatal messages obey standard-error muting like any other message.
	static FAssertFailedHook SetAssertFailedHook(FAssertFailedHook Hook);
	static FAssertFailedHook GetAssertFailedHook();
};

#define check(expr)                                                  \
	do                                                               \
	{                                                                \
		if (UNLIKELY(!(expr)))                                       \
		{                                                            \
			FDebug::AssertFailed(#expr, __FILE__, __LINE__);         \
		}                                                            \
	} while (false)

#define checkf(expr, format, ...)                                                  \
	do                                                                             \
	{                                                                              \
		if (UNLIKELY(!(expr)))                                                     \
		{                                                                          \
			FDebug::AssertFailedf(#expr, __FILE__, __LINE__, format, ##__VA_ARGS__); \
		}                                                                          \
	} while (false)

#define verify(expr) check(expr)
#define verifyf(expr, format, ...) checkf(expr, format, ##__VA_ARGS__)
#define checkCode(Code) \
	do                  \
	{                   \
		Code;           \
	} while (false)
#define checkNoEntry() FDebug::AssertFailed("Enclosing block should never be called", __FILE__, __LINE__)
#define unimplemented() FDebug::AssertFailed("Unimplemented function called", __FILE__, __LINE__)
#define checkNoReentry()                                                                             \
	static bool PREPROCESSOR_JOIN(bBeenHere, __LINE__) = false;                                     \
	checkf(!PREPROCESSOR_JOIN(bBeenHere, __LINE__), TEXT("Enclosing block was called more than once")); \
	PREPROCESSOR_JOIN(bBeenHere, __LINE__) = true

// Slow checks are compiled out of development builds, as in the engine.
#define checkSlow(expr)
#define checkfSlow(expr, format, ...)
#define verifySlow(expr) \
	do                   \
	{                    \
		(void)(expr);    \
	} while (false)

#define UE_ENSURE_IMPL(bAlways, InExpression, ...)                                                   \
	(LIKELY(!!(InExpression)) || ([&]() -> bool {                                                    \
		static bool bEnsureReported = false;                                                         \
		if ((bAlways) || !bEnsureReported)                                                           \
		{                                                                                            \
			bEnsureReported = true;                                                                  \
			return FDebug::__VA_ARGS__;                                                              \
		}                                                                                            \
		return false;                                                                                \
	}()))

#define ensure(InExpression) UE_ENSURE_IMPL(false, InExpression, EnsureFailed(#InExpression, __FILE__, __LINE__))
#define ensureMsgf(InExpression, InFormat, ...) \
	UE_ENSURE_IMPL(false, InExpression, EnsureFailedf(#InExpression, __FILE__, __LINE__, InFormat, ##__VA_ARGS__))
#define ensureAlways(InExpression) UE_ENSURE_IMPL(true, InExpression, EnsureFailed(#InExpression, __FILE__, __LINE__))
#define ensureAlwaysMsgf(InExpression, InFormat, ...) \
	UE_ENSURE_IMPL(true, InExpression, EnsureFailedf(#InExpression, __FILE__, __LINE__, InFormat, ##__VA_ARGS__))

#define LowLevelFatalError(Format, ...) FDebug::AssertFailedf("LowLevelFatalError", __FILE__, __LINE__, Format, ##__VA_ARGS__)
