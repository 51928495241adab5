/*
 * Implements display text as a handle to a shared, constant data block. Operations that change
 * something build a new block, so other texts holding the old one are unaffected. Flags record how
 * a text came about, and a separate marker tells whether it carries a localization key. The
 * accessors and the inspector read the block without a null check, so each text has to own one,
 * even an empty text.
 */
#include "Internationalization/Text.h"

struct FText::FTextData
{
	FString Display;
	FString Namespace;
	FString Key;
	uint32 Flags = 0;
	// Kept apart from Key, so that a text created with an empty key still counts as keyed.
	bool bHasKey = false;
};

// Shares the block of the common empty text, so a default text has valid data and needs no block
// of its own.
FText::FText()
	: FText(GetEmpty())
{
}

FText::FText(std::shared_ptr<const FTextData> InData)
	: Data(MoveTemp(InData))
{
}

// Builds a text without a key: bHasKey stays false whatever Namespace and Key hold.
FText FText::Make(FString&& Source, FString&& Namespace, FString&& Key, uint32 Flags)
{
	auto NewData = std::make_shared<FTextData>();
	NewData->Display = MoveTemp(Source);
	NewData->Namespace = MoveTemp(Namespace);
	NewData->Key = MoveTemp(Key);
	NewData->Flags = Flags;
	return FText(std::shared_ptr<const FTextData>(MoveTemp(NewData)));
}

const FText& FText::GetEmpty()
{
	// Never destroyed, so texts in static objects of other libraries outlive it safely.
	static const FText* Empty = new FText(std::make_shared<const FTextData>(FTextData{FString(), FString(), FString(),
		ETextFlag::CultureInvariant | ETextFlag::Immutable, false}));
	return *Empty;
}

FText FText::FromString(const FString& String)
{
	return FromString(FString(String));
}

FText FText::FromString(FString&& String)
{
	return Make(MoveTemp(String), FString(), FString(), ETextFlag::InitializedFromString);
}

FText FText::FromName(const FName& Val)
{
	return FromString(Val.ToString());
}

FText FText::AsCultureInvariant(const FString& String)
{
	return AsCultureInvariant(FString(String));
}

FText FText::AsCultureInvariant(FString&& String)
{
	return Make(MoveTemp(String), FString(), FString(), ETextFlag::CultureInvariant);
}

FText FText::AsCultureInvariant(FText Text)
{
	if (Text.IsCultureInvariant())
	{
		return Text;
	}
	// The block is constant and may be shared, so a copy is altered. The display string and the
	// other flags carry over, while the key is dropped and the result is no longer gathered for
	// localization.
	auto NewData = std::make_shared<FTextData>(*Text.Data);
	NewData->Flags |= ETextFlag::CultureInvariant;
	NewData->Namespace.Empty();
	NewData->Key.Empty();
	NewData->bHasKey = false;
	return FText(std::shared_ptr<const FTextData>(MoveTemp(NewData)));
}

// The source string becomes the display string directly; no translation is looked up here.
FText FText::CreateLocalized(const TCHAR* InSource, const TCHAR* InNamespace, const TCHAR* InKey)
{
	auto NewData = std::make_shared<FTextData>();
	NewData->Display = InSource;
	NewData->Namespace = InNamespace;
	NewData->Key = InKey;
	NewData->Flags = ETextFlag::Immutable;
	NewData->bHasKey = true;
	return FText(std::shared_ptr<const FTextData>(MoveTemp(NewData)));
}

// Replaces {0}, {1} and so on with the display strings of the arguments. Inserted text is not
// scanned again, so braces inside an argument stay literal. Fmt is taken by value, which keeps the
// Pattern reference valid.
FText FText::Format(FText Fmt, const FFormatOrderedArguments& Arguments)
{
	const FString& Pattern = Fmt.ToString();
	FString Result;
	Result.Reserve(Pattern.Len());
	const int32 Length = Pattern.Len();
	for (int32 Index = 0; Index < Length; ++Index)
	{
		const TCHAR Char = Pattern[Index];
		// A backtick before a brace or another backtick makes that character literal; before
		// anything else it is copied as it is.
		if (Char == '`' && Index + 1 < Length && (Pattern[Index + 1] == '{' || Pattern[Index + 1] == '}' || Pattern[Index + 1] == '`'))
		{
			Result.AppendChar(Pattern[++Index]);
			continue;
		}
		if (Char == '{')
		{
			int32 Close = Index + 1;
			while (Close < Length && FChar::IsDigit(Pattern[Close]))
			{
				++Close;
			}
			// Needs at least one digit and a closing brace, so "{}" and "{name}" fall through and
			// are copied literally. For "{12}" at Index 0, Close is 3 and Mid(1, 2) yields "12".
			if (Close > Index + 1 && Close < Length && Pattern[Close] == '}')
			{
				const int32 ArgumentIndex = FCString::Atoi(*Pattern.Mid(Index + 1, Close - Index - 1));
				if (Arguments.IsValidIndex(ArgumentIndex))
				{
					Result += Arguments[ArgumentIndex].ToString();
				}
				else
				{
					// A placeholder without a matching argument stays visible in the result,
					// braces included.
					Result += Pattern.Mid(Index, Close - Index + 1);
				}
				Index = Close;
				continue;
			}
		}
		Result.AppendChar(Char);
	}
	return Make(MoveTemp(Result), FString(), FString(), ETextFlag::Transient);
}

FText FText::TrimPreceding(const FText& Text)
{
	return FromString(Text.ToString().TrimStart());
}

FText FText::TrimTrailing(const FText& Text)
{
	return FromString(Text.ToString().TrimEnd());
}

FText FText::TrimPrecedingAndTrailing(const FText& Text)
{
	return FromString(Text.ToString().TrimStartAndEnd());
}

// The reference points into the shared block and is valid as long as some text still holds that
// block.
const FString& FText::ToString() const
{
	return Data->Display;
}

bool FText::IsEmpty() const
{
	return Data->Display.IsEmpty();
}

// An empty text also returns true, as the loop finds nothing to object to.
bool FText::IsEmptyOrWhitespace() const
{
	for (TCHAR Char : Data->Display)
	{
		if (!FChar::IsWhitespace(Char))
		{
			return false;
		}
	}
	return true;
}

bool FText::IsCultureInvariant() const
{
	return (Data->Flags & ETextFlag::CultureInvariant) != 0;
}

bool FText::IsTransient() const
{
	return (Data->Flags & ETextFlag::Transient) != 0;
}

bool FText::IsInitializedFromString() const
{
	return (Data->Flags & ETextFlag::InitializedFromString) != 0;
}

bool FText::ShouldGatherForLocalization() const
{
	return Data->bHasKey;
}

// Compares display strings exactly, ignoring keys and flags. ComparisonLevel has no effect.
bool FText::EqualTo(const FText& Other, const ETextComparisonLevel::Type ComparisonLevel) const
{
	(void)ComparisonLevel;
	return Data == Other.Data || Data->Display.Equals(Other.Data->Display, ESearchCase::CaseSensitive);
}

bool FText::EqualToCaseIgnored(const FText& Other) const
{
	return Data->Display.Equals(Other.Data->Display, ESearchCase::IgnoreCase);
}

int32 FText::CompareTo(const FText& Other, const ETextComparisonLevel::Type ComparisonLevel) const
{
	(void)ComparisonLevel;
	return Data->Display.Compare(Other.Data->Display, ESearchCase::CaseSensitive);
}

int32 FText::CompareToCaseIgnored(const FText& Other) const
{
	return Data->Display.Compare(Other.Data->Display, ESearchCase::IgnoreCase);
}

// Stricter than EqualTo: two texts made separately by FromString from the same string are equal
// but not identical, because they have neither a common block, nor keys, nor the culture-invariant
// flag.
bool FText::IdenticalTo(const FText& Other) const
{
	if (Data == Other.Data)
	{
		return true;
	}
	if (Data->bHasKey && Other.Data->bHasKey)
	{
		return Data->Namespace.Equals(Other.Data->Namespace) && Data->Key.Equals(Other.Data->Key)
			&& Data->Display.Equals(Other.Data->Display);
	}
	return IsCultureInvariant() && Other.IsCultureInvariant() && Data->Display.Equals(Other.Data->Display);
}

// The result is a new transient text without the original's key.
FText FText::ToUpper() const
{
	return Make(Data->Display.ToUpper(), FString(), FString(), ETextFlag::Transient);
}

FText FText::ToLower() const
{
	return Make(Data->Display.ToLower(), FString(), FString(), ETextFlag::Transient);
}

// An unset result means the text has no key, which differs from a key whose namespace is empty.
TOptional<FString> FTextInspector::GetNamespace(const FText& Text)
{
	return Text.Data->bHasKey ? TOptional<FString>(Text.Data->Namespace) : TOptional<FString>();
}

TOptional<FString> FTextInspector::GetKey(const FText& Text)
{
	return Text.Data->bHasKey ? TOptional<FString>(Text.Data->Key) : TOptional<FString>();
}

// Source and display text are one field here, so this points to the same string that
// GetDisplayString returns and is not null.
const FString* FTextInspector::GetSourceString(const FText& Text)
{
	return &Text.Data->Display;
}

const FString& FTextInspector::GetDisplayString(const FText& Text)
{
	return Text.Data->Display;
}

uint32 FTextInspector::GetFlags(const FText& Text)
{
	return Text.Data->Flags;
}
