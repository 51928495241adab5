/*
 * Tests the path of a log message from the UE_LOG macro through the category's verbosity filter to
 * the output devices. FOutputDeviceCapture registers itself as a device for its lifetime and keeps
 * the lines, which the tests then compare. Category verbosity is global state, so the fixture
 * resets it after each test. Captures also silence standard error by default, which one test
 * checks by capturing that stream itself.
 */
#include "CoreMinimal.h"
#include "CoreTestPrinters.h"
#include "Host/OutputDeviceCapture.h"

#include <gtest/gtest.h>

DECLARE_LOG_CATEGORY_EXTERN(LogTestsExtern, Log, All);
DEFINE_LOG_CATEGORY(LogTestsExtern);
// The second level is the compile-time limit and wins over the default of Log, so this category
// stops at Warning.
DEFINE_LOG_CATEGORY_STATIC(LogTestsLimited, Log, Warning);

namespace
{
	// Restores a category's verbosity after a test changes it.
	class LogTest : public ::testing::Test
	{
	protected:
		void TearDown() override
		{
			LogTestsExtern.ResetToDefault();
			LogTestsLimited.ResetToDefault();
			LogTemp.ResetToDefault();
		}
	};
} // namespace

TEST_F(LogTest, CaptureRecordsCategoryVerbosityAndText)
{
	FOutputDeviceCapture Capture;
	UE_LOG(LogTemp, Warning, TEXT("Handle fuck"));
	UE_LOG(LogTestsExtern, Error, TEXT("%s has %d rows"), TEXT("Panel"), 3);
	UE_LOG(LogTemp, Display, TEXT("中文 %s"), *FString(TEXT("ok")));

	EXPECT_EQ(Capture.Count(TEXT("LogTemp"), ELogVerbosity::Warning), 1);
	EXPECT_EQ(Capture.Count(ELogVerbosity::Error), 1);
	const TArray<FOutputDeviceCapture::FLine> Lines = Capture.GetLines();
	ASSERT_EQ(Lines.Num(), 3);
	EXPECT_EQ(Lines[0].Category, FName(TEXT("LogTemp")));
	EXPECT_STREQ(*Lines[0].Message, "Handle fuck");
	EXPECT_EQ(Lines[1].Category, FName(TEXT("LogTestsExtern")));
	EXPECT_EQ(Lines[1].Verbosity, ELogVerbosity::Error);
	EXPECT_STREQ(*Lines[1].Message, "Panel has 3 rows");
	EXPECT_STREQ(*Lines[2].Message, "中文 ok");
	EXPECT_TRUE(Capture.Contains(TEXT("rows")));
	// Lines are joined with newlines, with none after the last.
	EXPECT_STREQ(*Capture.ToString(), "LogTemp: Warning: Handle fuck\nLogTestsExtern: Error: Panel has 3 rows\nLogTemp: Display: 中文 ok");

	Capture.Clear();
	EXPECT_TRUE(Capture.GetLines().IsEmpty());
}

TEST_F(LogTest, VerbosityIsFilteredByCategory)
{
	FOutputDeviceCapture Capture;
	UE_LOG(LogTemp, Log, TEXT("shown"));
	UE_LOG(LogTemp, Verbose, TEXT("hidden by default"));
	// Takes effect for the statements that follow, so the order of SetVerbosity and UE_LOG calls
	// decides which messages appear.
	LogTemp.SetVerbosity(ELogVerbosity::VeryVerbose);
	UE_LOG(LogTemp, VeryVerbose, TEXT("shown after raising"));
	LogTemp.SetVerbosity(ELogVerbosity::Error);
	UE_LOG(LogTemp, Warning, TEXT("hidden after lowering"));
	UE_LOG(LogTemp, Error, TEXT("errors still shown"));

	// A category compiled at Warning cannot be raised above it.
	LogTestsLimited.SetVerbosity(ELogVerbosity::All);
	EXPECT_EQ(LogTestsLimited.GetVerbosity(), ELogVerbosity::Warning);
	UE_LOG(LogTestsLimited, Log, TEXT("compiled out"));
	UE_LOG(LogTestsLimited, Warning, TEXT("limited warning"));

	TArray<FString> Messages;
	for (const FOutputDeviceCapture::FLine& Line : Capture.GetLines())
	{
		Messages.Add(Line.Message);
	}
	EXPECT_EQ(Messages, (TArray<FString>{TEXT("shown"), TEXT("shown after raising"), TEXT("errors still shown"),
							TEXT("limited warning")}));
	// UE_LOG_ACTIVE must agree with the filtering seen above, so that callers can skip costly work
	// for messages nobody gets.
	EXPECT_FALSE(UE_LOG_ACTIVE(LogTestsLimited, Log));
	EXPECT_TRUE(UE_LOG_ACTIVE(LogTestsLimited, Warning));
}

TEST_F(LogTest, StandardErrorGetsOneFormattedLinePerMessage)
{
	struct FCase
	{
		ELogVerbosity::Type Verbosity;
		const TCHAR* Expected;
	};
	const FCase Cases[] = {
		{ELogVerbosity::Log, TEXT("LogTemp: message")},
		{ELogVerbosity::Display, TEXT("LogTemp: Display: message")},
		{ELogVerbosity::Warning, TEXT("LogTemp: Warning: message")},
		{ELogVerbosity::Error, TEXT("LogTemp: Error: message")},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(ToString(Case.Verbosity));
		EXPECT_STREQ(*FOutputDevice::FormatLogLine(Case.Verbosity, FName(TEXT("LogTemp")), TEXT("message")), Case.Expected);
	}
	// Without a category the prefix is left out, and the line begins with the verbosity.
	EXPECT_STREQ(*FOutputDevice::FormatLogLine(ELogVerbosity::Warning, NAME_None, TEXT("bare")), "Warning: bare");

	// Muted while a capture is installed (the default), printed when asked to keep it.
	testing::internal::CaptureStderr();
	{
		// Each capture has its own scope, so the muting one is gone before the keeping one is
		// installed.
		FOutputDeviceCapture Muted;
		UE_LOG(LogTemp, Warning, TEXT("muted"));
	}
	{
		FOutputDeviceCapture Kept(FOutputDeviceCapture::EStandardError::Keep);
		UE_LOG(LogTemp, Warning, TEXT("kept %d"), 1);
	}
	EXPECT_EQ(testing::internal::GetCapturedStderr(), "LogTemp: Warning: kept 1\n");
}

TEST_F(LogTest, DevicesCanBeAddedAndRemoved)
{
	FOutputDeviceCapture Outer;
	FOutputDeviceCapture Inner;
	// Both captures are installed at this point, so each receives this line. It is the single one
	// Inner gets; Outer also receives the two sent after Inner was removed.
	GLog->Logf(ELogVerbosity::Display, TEXT("to both %d"), 2);
	GLog->RemoveOutputDevice(&Inner);
	EXPECT_FALSE(GLog->IsRedirectingTo(&Inner));
	GLog->CategorizedLogf(FName(TEXT("LogTestsExtern")), ELogVerbosity::Warning, TEXT("outer only"));
	// GWarn has to reach the same devices as GLog, so this becomes the third line in Outer.
	GWarn->Log(ELogVerbosity::Warning, TEXT("through GWarn"));
	GLog->AddOutputDevice(&Inner); // so that its destructor finds it again

	EXPECT_EQ(Inner.GetLines().Num(), 1);
	ASSERT_EQ(Outer.GetLines().Num(), 3);
	EXPECT_EQ(Outer.Count(TEXT("LogTestsExtern"), ELogVerbosity::Warning), 1);
	EXPECT_STREQ(*Outer.GetLines()[2].Message, "through GWarn");
}

TEST_F(LogTest, FatalLogsAndStops)
{
	// Fatal ends the process, so it runs in a child whose error output must hold the complete
	// formatted line.
	EXPECT_DEATH(UE_LOG(LogTemp, Fatal, TEXT("cannot go on: %d"), 7), "LogTemp: Fatal: cannot go on: 7");
}
