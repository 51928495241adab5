/*
 * Checks what an FText carries besides its visible string: namespace and key, culture invariance,
 * and identity. FTextInspector returns the namespace and key as optionals, so an unset key marks
 * text that did not come from a localisation macro. Comparisons are tested at separate strengths:
 * same content, same content ignoring case, and same identity.
 */
#include "CoreMinimal.h"
#include "CoreTestPrinters.h"

#include <gtest/gtest.h>

// LOCTEXT reads its namespace from this macro, so it must be defined before the first use; it is
// undefined at the end to keep it from leaking into other code.
#define LOCTEXT_NAMESPACE "TextTests"

TEST(TextTest, FromStringAndFromNameKeepTheText)
{
	const FText Chinese = FText::FromString(TEXT("清除预览Actor"));
	EXPECT_STREQ(*Chinese.ToString(), "清除预览Actor");
	EXPECT_FALSE(Chinese.IsEmpty());
	// Plain text has no key, yet it is not culture-invariant either: the two properties are
	// independent.
	EXPECT_FALSE(Chinese.IsCultureInvariant());
	EXPECT_FALSE(FTextInspector::GetKey(Chinese).IsSet());

	FString Movable(TEXT("Varo"));
	EXPECT_STREQ(*FText::FromString(MoveTemp(Movable)).ToString(), "Varo");
	EXPECT_STREQ(*FText::FromName(FName(TEXT("TextTests_Name"))).ToString(), "TextTests_Name");
}

TEST(TextTest, EmptyTexts)
{
	EXPECT_TRUE(FText().IsEmpty());
	EXPECT_TRUE(FText::GetEmpty().IsEmpty());
	EXPECT_TRUE(FText::GetEmpty().EqualTo(FText()));
	EXPECT_TRUE(FText::FromString(TEXT(" \t")).IsEmptyOrWhitespace());
	EXPECT_STREQ(*FText::GetEmpty().ToString(), "");
}

TEST(TextTest, LocalisationMacrosCarryNamespaceAndKey)
{
	const FText Namespaced = NSLOCTEXT("VaroSystem", "GroupName", "Role Event");
	EXPECT_STREQ(*Namespaced.ToString(), "Role Event");
	// Stops the test here if the optional is unset, because GetValue on an unset optional is
	// fatal.
	ASSERT_TRUE(FTextInspector::GetNamespace(Namespaced).IsSet());
	EXPECT_STREQ(*FTextInspector::GetNamespace(Namespaced).GetValue(), "VaroSystem");
	EXPECT_STREQ(*FTextInspector::GetKey(Namespaced).GetValue(), "GroupName");
	EXPECT_TRUE(Namespaced.ShouldGatherForLocalization());

	const FText Local = LOCTEXT("LocalKey", "Local source");
	EXPECT_STREQ(*FTextInspector::GetNamespace(Local).GetValue(), "TextTests");
	EXPECT_STREQ(*FTextInspector::GetKey(Local).GetValue(), "LocalKey");

	const FText Invariant = INVTEXT("RoleEvent");
	EXPECT_TRUE(Invariant.IsCultureInvariant());
	EXPECT_FALSE(FTextInspector::GetKey(Invariant).IsSet());
	EXPECT_STREQ(*Invariant.ToString(), "RoleEvent");
}

TEST(TextTest, CultureInvariantForms)
{
	const FString Source(TEXT("RoleEvent"));
	EXPECT_TRUE(FText::AsCultureInvariant(Source).IsCultureInvariant());
	EXPECT_TRUE(FText::AsCultureInvariant(FString(TEXT("x"))).IsCultureInvariant());
	// Conversion keeps the visible string but drops the namespace and key, so the text can no
	// longer be looked up for translation.
	const FText Converted = FText::AsCultureInvariant(NSLOCTEXT("Ns", "Key", "Was localised"));
	EXPECT_TRUE(Converted.IsCultureInvariant());
	EXPECT_FALSE(FTextInspector::GetKey(Converted).IsSet());
	EXPECT_STREQ(*Converted.ToString(), "Was localised");
}

TEST(TextTest, ComparisonAndIdentity)
{
	const FText A = FText::FromString(TEXT("Same"));
	const FText B = FText::FromString(TEXT("Same"));
	const FText C = FText::FromString(TEXT("same"));
	EXPECT_TRUE(A.EqualTo(B));
	// EqualTo respects case, unlike the == of FString.
	EXPECT_FALSE(A.EqualTo(C));
	EXPECT_TRUE(A.EqualToCaseIgnored(C));
	EXPECT_TRUE(A.IdenticalTo(A));
	const FText Copy = A;
	EXPECT_TRUE(Copy.IdenticalTo(A));
	// Equal content is not enough for identity: A and B were built separately, while a copy stays
	// identical to its source.
	EXPECT_FALSE(A.IdenticalTo(B));
	// Localised texts made by separate macro calls still count as identical when namespace, key
	// and source agree.
	EXPECT_TRUE(NSLOCTEXT("N", "K", "S").IdenticalTo(NSLOCTEXT("N", "K", "S")));
	EXPECT_TRUE(INVTEXT("I").IdenticalTo(INVTEXT("I")));
}

TEST(TextTest, FormatReplacesOrderedArguments)
{
	// The backtick escapes the brace after it, so {literal} is printed as text without the
	// backtick. Only arguments 0 and 1 are given, so {2} stays as written.
	const FText Result = FText::Format(LOCTEXT("Fmt", "{0} of {1}, `{literal} {2}"), FText::FromString(TEXT("一")),
		FText::FromString(TEXT("two")));
	EXPECT_STREQ(*Result.ToString(), "一 of two, {literal} {2}");
}

#undef LOCTEXT_NAMESPACE
