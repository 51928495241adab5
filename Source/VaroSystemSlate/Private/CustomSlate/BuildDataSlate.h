#pragma once

#include "CoreMinimal.h"
#include "IPropertyTypeCustomization.h"
#include "Layout/Visibility.h"

class IDetailChildrenBuilder;
class IPropertyHandle;
class FDetailWidgetRow;

// The layout of FBuildDataCpp values, registered as its property-type layout: the header shows the
// name only; below it the building type, the diffusion direction (only for buildings that are not
// normal) and the normal building parameters.
class FBuildDataSlate : public IPropertyTypeCustomization
{
public:
	static TSharedRef<IPropertyTypeCustomization> MakeInstance();

	// IPropertyTypeCustomization interface
	virtual void CustomizeHeader(TSharedRef<IPropertyHandle> StructPropertyHandle, FDetailWidgetRow& HeaderRow, IPropertyTypeCustomizationUtils& CustomizationUtils) override;
	virtual void CustomizeChildren(TSharedRef<IPropertyHandle> StructPropertyHandle, IDetailChildrenBuilder& ChildBuilder, IPropertyTypeCustomizationUtils& CustomizationUtils) override;
	// End of IPropertyTypeCustomization interface

private:
	// Keeps the building type the visibility rule reads.
	void OnBuildTypeChanged();

	EVisibility GetDiffusionVisibility() const { return CachedBuildType != 0 ? EVisibility::Visible : EVisibility::Collapsed; }

	TSharedPtr<IPropertyHandle> BuildTypeHandle;
	TSharedPtr<IPropertyHandle> BuildNormaDataHandle;
	TSharedPtr<IPropertyHandle> DiffusionHandle;
	// The building type as last read, as its enumerator number (0 is E_Build_Normal).
	uint8 CachedBuildType = 0;
};
