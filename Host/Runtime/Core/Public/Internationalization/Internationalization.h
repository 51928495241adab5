// The localisation macros. The host has no translations: the text shows its source string and
// keeps its namespace and key.
//
//   NSLOCTEXT("Namespace", "Key", "Source")
//   LOCTEXT("Key", "Source")            // with #define LOCTEXT_NAMESPACE "Namespace"
//   INVTEXT("Source")                    // culture invariant, no key
#pragma once

#include "CoreTypes.h"
#include "Internationalization/Text.h"

class CORE_API FInternationalization
{
public:
	static FText ForUseOnlyByLocMacroAndGraphNodeTextLiterals_CreateText(const TCHAR* InTextLiteral,
		const TCHAR* InNamespace, const TCHAR* InKey)
	{
		return FText::CreateLocalized(InTextLiteral, InNamespace, InKey);
	}
};

#define LOCTEXT(InKey, InTextLiteral) \
	FInternationalization::ForUseOnlyByLocMacroAndGraphNodeTextLiterals_CreateText(TEXT(InTextLiteral), TEXT(LOCTEXT_NAMESPACE), TEXT(InKey))
#define NSLOCTEXT(InNamespace, InKey, InTextLiteral) \
	FInternationalization::ForUseOnlyByLocMacroAndGraphNodeTextLiterals_CreateText(TEXT(InTextLiteral), TEXT(InNamespace), TEXT(InKey))
#define INVTEXT(InTextLiteral) FText::AsCultureInvariant(TEXT(InTextLiteral))
