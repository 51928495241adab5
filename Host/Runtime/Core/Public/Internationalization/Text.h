// FText: display text. The host has no localisation: the display string is the source string.
//
// A text remembers where it came from, so text export can write it back in the engine's syntax:
// NSLOCTEXT/LOCTEXT give a namespace and key, INVTEXT and AsCultureInvariant mark it culture
// invariant, FromString gives a text without a key (see FTextInspector). Copies share their data.
// There is deliberately no implicit conversion from TCHAR* or FString.
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Misc/Optional.h"
#include "UObject/NameTypes.h"

#include <memory>

namespace ETextFlag
{
	enum Type : uint32
	{
		Transient = 1 << 0,
		CultureInvariant = 1 << 1,
		ConvertedProperty = 1 << 2,
		Immutable = 1 << 3,
		InitializedFromString = 1 << 4,
	};
} // namespace ETextFlag

namespace ETextComparisonLevel
{
	enum Type
	{
		Default,
		Primary,
		Secondary,
		Tertiary,
		Quaternary,
		Quinary,
	};
} // namespace ETextComparisonLevel

class FText;
using FFormatOrderedArguments = TArray<FText>;

class CORE_API FText
{
public:
	FText();
	FText(const FText&) = default;
	FText(FText&&) = default;
	FText& operator=(const FText&) = default;
	FText& operator=(FText&&) = default;

	static const FText& GetEmpty();

	static FText FromString(const FString& String);
	static FText FromString(FString&& String);
	static FText FromName(const FName& Val);
	static FText AsCultureInvariant(const FString& String);
	static FText AsCultureInvariant(FString&& String);
	static FText AsCultureInvariant(FText Text);

	// Replaces "{0}", "{1}", ... with the arguments' strings; "`{" writes a literal brace.
	static FText Format(FText Fmt, const FFormatOrderedArguments& Arguments);
	template <typename... ArgTypes,
		typename = std::enable_if_t<(sizeof...(ArgTypes) > 0) && (std::is_same_v<std::decay_t<ArgTypes>, FText> && ...)>>
	static FText Format(FText Fmt, ArgTypes&&... Args)
	{
		FFormatOrderedArguments Arguments;
		(Arguments.Add(FText(Forward<ArgTypes>(Args))), ...);
		return Format(MoveTemp(Fmt), Arguments);
	}

	static FText TrimPreceding(const FText& Text);
	static FText TrimTrailing(const FText& Text);
	static FText TrimPrecedingAndTrailing(const FText& Text);

	const FString& ToString() const;
	FString BuildSourceString() const { return ToString(); }

	bool IsEmpty() const;
	bool IsEmptyOrWhitespace() const;
	bool IsNumeric() const { return ToString().IsNumeric(); }
	bool IsCultureInvariant() const;
	bool IsTransient() const;
	bool IsFromStringTable() const { return false; }
	bool IsInitializedFromString() const;
	// True for texts with a namespace and key (NSLOCTEXT/LOCTEXT).
	bool ShouldGatherForLocalization() const;

	// Comparison of the display strings (the host compares code units; the level is accepted for
	// source compatibility).
	bool EqualTo(const FText& Other, const ETextComparisonLevel::Type ComparisonLevel = ETextComparisonLevel::Default) const;
	bool EqualToCaseIgnored(const FText& Other) const;
	int32 CompareTo(const FText& Other, const ETextComparisonLevel::Type ComparisonLevel = ETextComparisonLevel::Default) const;
	int32 CompareToCaseIgnored(const FText& Other) const;
	// The same text: shared data, or equal origin (namespace, key and source, or invariant string).
	bool IdenticalTo(const FText& Other) const;

	FText ToUpper() const;
	FText ToLower() const;

	// Used by NSLOCTEXT/LOCTEXT (through FInternationalization).
	static FText CreateLocalized(const TCHAR* InSource, const TCHAR* InNamespace, const TCHAR* InKey);

private:
	struct FTextData;
	friend class FTextInspector;

	explicit FText(std::shared_ptr<const FTextData> InData);
	static FText Make(FString&& Source, FString&& Namespace, FString&& Key, uint32 Flags);

	std::shared_ptr<const FTextData> Data;
};

// Read access to a text's origin, for text export and tests.
class CORE_API FTextInspector
{
public:
	// Set for NSLOCTEXT/LOCTEXT texts.
	static TOptional<FString> GetNamespace(const FText& Text);
	static TOptional<FString> GetKey(const FText& Text);
	static const FString* GetSourceString(const FText& Text);
	static const FString& GetDisplayString(const FText& Text);
	static uint32 GetFlags(const FText& Text);
};

#include "Internationalization/Internationalization.h"
