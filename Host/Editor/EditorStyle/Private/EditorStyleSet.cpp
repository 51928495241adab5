/*
 * Answers style lookups by name from tables that are made on first use. Font and brush lookups
 * first join the name and the optional specifier into one key. A missing font falls back to a
 * fixed one, while a missing brush is created and stored, so neither lookup reports failure.
 */
#include "EditorStyleSet.h"

#include "Containers/Map.h"

namespace
{
	FName StyleKey(FName PropertyName, const ANSICHAR* Specifier)
	{
		if (Specifier == nullptr || *Specifier == 0)
		{
			return PropertyName;
		}
		// Joined with no separator, so the specifier brings its own dot: "PropertyWindow" with
		// ".BoldFont" finds "PropertyWindow.BoldFont".
		return FName(*(PropertyName.ToString() + FString(Specifier)));
	}

	// The fonts the property editor and its customizations ask for, at the editor's sizes.
	const TMap<FName, FSlateFontInfo>& Fonts()
	{
		static const TMap<FName, FSlateFontInfo> Table = [] {
			TMap<FName, FSlateFontInfo> Result;
			Result.Add(FName(TEXT("PropertyWindow.NormalFont")), FSlateFontInfo(FName(TEXT("Regular")), 8));
			Result.Add(FName(TEXT("PropertyWindow.BoldFont")), FSlateFontInfo(FName(TEXT("Bold")), 8));
			Result.Add(FName(TEXT("PropertyWindow.ItalicFont")), FSlateFontInfo(FName(TEXT("Italic")), 8));
			Result.Add(FName(TEXT("DetailsView.CategoryFontStyle")), FSlateFontInfo(FName(TEXT("Bold")), 10));
			return Result;
		}();
		return Table;
	}
} // namespace

const FSlateFontInfo FEditorStyle::GetFontStyle(FName PropertyName, const ANSICHAR* Specifier)
{
	if (const FSlateFontInfo* Found = Fonts().Find(StyleKey(PropertyName, Specifier)))
	{
		return *Found;
	}
	// The same face and size as PropertyWindow.NormalFont.
	return FSlateFontInfo(FName(TEXT("Regular")), 8);
}

const FSlateBrush* FEditorStyle::GetBrush(FName PropertyName, const ANSICHAR* Specifier)
{
	static TMap<FName, FSlateBrush> Brushes;
	const FName Key = StyleKey(PropertyName, Specifier);
	if (const FSlateBrush* Found = Brushes.Find(Key))
	{
		return Found;
	}
	// Brushes are added on demand, so the table grows by one for each new key and a repeated key
	// finds its earlier entry.
	return &Brushes.Add(Key, FSlateBrush(Key));
}

float FEditorStyle::GetFloat(FName PropertyName, const ANSICHAR* Specifier)
{
	(void)PropertyName;
	(void)Specifier;
	return 0.0f;
}

const FName& FEditorStyle::GetStyleSetName()
{
	// Static, since the caller gets a reference.
	static const FName Name(TEXT("EditorStyle"));
	return Name;
}
