/*
 * Lays out a building value as its type, its diffusion direction and its normal parameters. The
 * type is cached as a byte on every change, and the diffusion row's bound getter reads that byte.
 * All of it is left out when VAROSYSTEMSLATE_REDUCED is set.
 */
#include "CustomSlate/BuildDataSlate.h"

#if !VAROSYSTEMSLATE_REDUCED

#include "DetailWidgetRow.h"
#include "IDetailChildrenBuilder.h"
#include "IDetailPropertyRow.h"
#include "PropertyHandle.h"

TSharedRef<IPropertyTypeCustomization> FBuildDataSlate::MakeInstance()
{
	return MakeShareable(new FBuildDataSlate());
}

void FBuildDataSlate::CustomizeHeader(TSharedRef<IPropertyHandle> StructPropertyHandle, FDetailWidgetRow& HeaderRow, IPropertyTypeCustomizationUtils& /*CustomizationUtils*/)
{
	HeaderRow.NameContent()[StructPropertyHandle->CreatePropertyNameWidget(FText::GetEmpty(), FText::GetEmpty(), false, true, true)];
}

void FBuildDataSlate::CustomizeChildren(TSharedRef<IPropertyHandle> StructPropertyHandle, IDetailChildrenBuilder& ChildBuilder, IPropertyTypeCustomizationUtils& /*CustomizationUtils*/)
{
	BuildTypeHandle = StructPropertyHandle->GetChildHandle("BuildType");
	BuildNormaDataHandle = StructPropertyHandle->GetChildHandle("BuildNormaData");
	DiffusionHandle = StructPropertyHandle->GetChildHandle("Diffusion");

	BuildTypeHandle->SetOnPropertyValueChanged(FSimpleDelegate::CreateSP(this, &FBuildDataSlate::OnBuildTypeChanged));
	// Called once by hand because the delegate fires only on later changes. Otherwise a value
	// stored with type 1 would be read as 0 and its diffusion row would start collapsed.
	OnBuildTypeChanged();

	ChildBuilder.AddProperty(BuildTypeHandle.ToSharedRef());
	ChildBuilder.AddProperty(DiffusionHandle.ToSharedRef())
		.Visibility(TAttribute<EVisibility>(this, &FBuildDataSlate::GetDiffusionVisibility));
	ChildBuilder.AddProperty(BuildNormaDataHandle.ToSharedRef());
}

void FBuildDataSlate::OnBuildTypeChanged()
{
	BuildTypeHandle->GetValue(CachedBuildType);
}

#endif
