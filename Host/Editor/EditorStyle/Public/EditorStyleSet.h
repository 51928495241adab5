// FEditorStyle: the editor's style set, looked up by name ("PropertyWindow.NormalFont", ...).
#pragma once

#include "CoreMinimal.h"
#include "Fonts/SlateFontInfo.h"
#include "Styling/SlateBrush.h"

class EDITORSTYLE_API FEditorStyle
{
public:
	// The font registered under PropertyName (with Specifier appended when given). A name the style
	// does not know gives the regular font at the default size.
	static const FSlateFontInfo GetFontStyle(FName PropertyName, const ANSICHAR* Specifier = NULL);

	// The brush registered under PropertyName; an unknown name gives a brush named after it.
	static const FSlateBrush* GetBrush(FName PropertyName, const ANSICHAR* Specifier = NULL);

	static float GetFloat(FName PropertyName, const ANSICHAR* Specifier = NULL);

	// The style set's name.
	static const FName& GetStyleSetName();
};
