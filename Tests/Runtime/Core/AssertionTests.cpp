/*
 * Checks what the assertion macros print, return and evaluate. Fatal ones run in death tests,
 * which match the child's error output, while ensure failures are counted through an output
 * capture. The last test swaps the process-wide failure hook, which has to be put back afterwards.
 */
#include "CoreMinimal.h"
#include "CoreTestPrinters.h"
#include "Host/OutputDeviceCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
	struct FHandle
	{
		bool IsValid() const { return false; }
	};

	// Gives ensure a single call site that several calls can share.
	int32 ReportFailureOnce()
	{
		return ensure(false) ? 1 : 0;
	}

	void ThrowingHook(const TCHAR* Message)
	{
		throw std::runtime_error(Message);
	}
} // namespace

TEST(AssertionTest, FailedCheckLogsTheExpressionAndStops)
{
	const FHandle Handle;
	// The pattern accepts any line number, so edits to this file do not break it.
	EXPECT_DEATH(check(Handle.IsValid()), "Assertion failed: Handle\\.IsValid\\(\\) \\[File:.*AssertionTests\\.cpp\\] \\[Line: [0-9]+\\]");
	EXPECT_DEATH(checkf(1 + 1 == 3, TEXT("arithmetic is %s"), TEXT("broken")), "1 \\+ 1 == 3.*\n.*arithmetic is broken");
	EXPECT_DEATH(checkNoEntry(), "Enclosing block should never be called");
	EXPECT_DEATH(unimplemented(), "Unimplemented function called");
	EXPECT_DEATH(verifyf(false, TEXT("v")), "Assertion failed: false");
}

TEST(AssertionTest, PassingChecksEvaluateOnceAndVerifyAlwaysEvaluates)
{
	int32 Evaluations = 0;
	check(++Evaluations == 1);
	verify(++Evaluations == 2);
	checkf(++Evaluations == 3, TEXT("unused"));
	EXPECT_EQ(Evaluations, 3);
}

TEST(AssertionTest, EnsureReportsOncePerSiteAndReturnsTheCondition)
{
	FOutputDeviceCapture Capture;
	int32 Passed = 0;
	for (int32 Index = 0; Index < 3; ++Index)
	{
		Passed += ReportFailureOnce();
		EXPECT_FALSE(ensureAlways(Index < 0));
		EXPECT_TRUE(ensure(Index >= 0));
	}
	EXPECT_FALSE(ensureMsgf(false, TEXT("with %s"), TEXT("a message")));

	EXPECT_EQ(Passed, 0);
	// One from the shared ensure site, three from ensureAlways and one from ensureMsgf; the
	// passing ensure adds none.
	EXPECT_EQ(Capture.Count(ELogVerbosity::Error), 1 + 3 + 1);
	EXPECT_TRUE(Capture.Contains(TEXT("Ensure condition failed: false")));
	EXPECT_TRUE(Capture.Contains(TEXT("Ensure condition failed: Index < 0")));
	EXPECT_TRUE(Capture.Contains(TEXT("with a message")));
}

TEST(AssertionTest, HookCanTurnAFailedCheckIntoAnException)
{
	FOutputDeviceCapture Capture;
	const FDebug::FAssertFailedHook Previous = FDebug::SetAssertFailedHook(&ThrowingHook);
	TArray<int32> Empty;
	// The hook throws before the element is written, so nothing outside the array is touched.
	EXPECT_THROW(Empty[0] = 1, std::runtime_error);
	// Restored before the remaining checks, so later failures stop the process as usual.
	FDebug::SetAssertFailedHook(Previous);
	EXPECT_EQ(Capture.Count(TEXT("LogCore"), ELogVerbosity::Fatal), 1);
	EXPECT_TRUE(Capture.Contains(TEXT("Array index out of bounds: 0 from an array of size 0")));
}
