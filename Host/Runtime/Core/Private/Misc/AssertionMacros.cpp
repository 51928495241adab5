/*
 * Reports failed checks and ensures, and ends the process for the checks. Both kinds build their
 * text in DescribeFailure and send it to the output redirector. An ensure then returns false and
 * lets the caller carry on; a check flushes and goes to AbortAfterFatalLog, which calls the
 * installed hook before aborting.
 */
#include "Misc/AssertionMacros.h"

#include "Containers/UnrealString.h"
#include "CoreGlobals.h"
#include "Misc/OutputDeviceRedirector.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace
{
	std::atomic<FDebug::FAssertFailedHook> AssertFailedHook{nullptr};

	FString DescribeFailure(const TCHAR* Prefix, const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const FString& Message)
	{
		FString Text = FString::Printf(TEXT("%s: %s [File:%s] [Line: %d]"), Prefix, Expr, File, int(Line));
		if (!Message.IsEmpty())
		{
			Text += TEXT("\n");
			Text += Message;
		}
		return Text;
	}

	UE_NORETURN void FailAssertion(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const FString& Message)
	{
		const FString Text = DescribeFailure(TEXT("Assertion failed"), Expr, File, Line, Message);
		// Once logged, any later check (from a device, say) goes straight to abort.
		static std::atomic<bool> bFailing{false};
		// The exchange reads and sets the flag in one step, so of several threads failing together
		// one logs and the others write to stderr. It also keeps a check that fails inside
		// Serialize from recursing.
		if (!bFailing.exchange(true))
		{
			FOutputDeviceRedirector::Get()->Serialize(*Text, ELogVerbosity::Fatal, LogCore.GetCategoryName());
			FOutputDeviceRedirector::Get()->Flush();
			// Matters when the hook leaves without returning, by throwing for instance: the next
			// failed check is then logged in full again.
			bFailing = false;
		}
		else
		{
			std::fprintf(stderr, "%s\n", *Text);
		}
		FDebug::AbortAfterFatalLog(*Text);
	}

	bool ReportEnsure(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const FString& Message)
	{
		const FString Text = DescribeFailure(TEXT("Ensure condition failed"), Expr, File, Line, Message);
		FOutputDeviceRedirector::Get()->Serialize(*Text, ELogVerbosity::Error, LogOutputDevice.GetCategoryName());
		return false;
	}
} // namespace

void FDebug::AssertFailed(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line)
{
	FailAssertion(Expr, File, Line, FString());
}

void FDebug::AssertFailedf(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const TCHAR* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	const FString Message = FString::PrintfImpl(Format, Args);
	va_end(Args);
	FailAssertion(Expr, File, Line, Message);
}

bool FDebug::EnsureFailed(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line)
{
	return ReportEnsure(Expr, File, Line, FString());
}

bool FDebug::EnsureFailedf(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const TCHAR* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	const FString Message = FString::PrintfImpl(Format, Args);
	va_end(Args);
	return ReportEnsure(Expr, File, Line, Message);
}

void FDebug::AbortAfterFatalLog(const TCHAR* Message)
{
	// Loaded once, so the null test and the call use the same pointer even if another thread swaps
	// the hook meanwhile.
	if (FAssertFailedHook Hook = AssertFailedHook.load())
	{
		Hook(Message);
	}
	std::fflush(stderr);
	std::abort();
}

// Hands back the previous hook so that the caller can restore it later; null removes the hook.
FDebug::FAssertFailedHook FDebug::SetAssertFailedHook(FAssertFailedHook Hook)
{
	return AssertFailedHook.exchange(Hook);
}

FDebug::FAssertFailedHook FDebug::GetAssertFailedHook()
{
	return AssertFailedHook.load();
}
