// IPropertyTypeCustomization: the layout of a property of a struct type. The property editor makes one
// instance per shown property of the type and calls CustomizeHeader, then CustomizeChildren, on it.
#pragma once

#include "CoreMinimal.h"
#include "EditorStyleSet.h"
#include "Fonts/SlateFontInfo.h"
#include "Templates/SharedPointer.h"

class FAssetThumbnailPool;
class FDetailWidgetRow;
class IDetailChildrenBuilder;
class IPropertyHandle;
class IPropertyUtilities;

// What a property-type layout may ask of the panel that runs it.
class IPropertyTypeCustomizationUtils
{
public:
	virtual ~IPropertyTypeCustomizationUtils() {}

	static FSlateFontInfo GetRegularFont()
	{
		return FEditorStyle::GetFontStyle(TEXT("PropertyWindow.NormalFont"));
	}

	static FSlateFontInfo GetBoldFont()
	{
		return FEditorStyle::GetFontStyle(TEXT("PropertyWindow.BoldFont"));
	}

	virtual TSharedPtr<FAssetThumbnailPool> GetThumbnailPool() const = 0;

	virtual TSharedPtr<IPropertyUtilities> GetPropertyUtilities() const
	{
		return nullptr;
	}
};

class IPropertyTypeCustomization : public TSharedFromThis<IPropertyTypeCustomization>
{
public:
	virtual ~IPropertyTypeCustomization() {}

	// Fills the property's own row (its name and value columns).
	virtual void CustomizeHeader(TSharedRef<IPropertyHandle> PropertyHandle, FDetailWidgetRow& HeaderRow,
		IPropertyTypeCustomizationUtils& CustomizationUtils) = 0;

	// Adds the rows below the header.
	virtual void CustomizeChildren(TSharedRef<IPropertyHandle> PropertyHandle, IDetailChildrenBuilder& ChildBuilder,
		IPropertyTypeCustomizationUtils& CustomizationUtils) = 0;

	// For a map value of this type: whether the key is shown inside the value's header.
	virtual bool ShouldInlineKey() const
	{
		return false;
	}
};

// The older names of the two interfaces.
typedef IPropertyTypeCustomization IStructCustomization;
typedef IPropertyTypeCustomizationUtils IStructCustomizationUtils;
