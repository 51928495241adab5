// IDetailCategoryBuilder: one category of a Details layout, as a class layout edits it.
#pragma once

#include "CoreMinimal.h"
#include "Framework/SlateDelegates.h"
#include "Templates/SharedPointer.h"

class UClass;
class UObject;
class UStruct;
class FDetailWidgetRow;
class FStructOnScope;
class IDetailCustomNodeBuilder;
class IDetailGroup;
class IDetailLayoutBuilder;
class IDetailPropertyRow;
class IPropertyHandle;
class SWidget;

namespace EPropertyLocation
{
enum Type
{
	// The category's simple section.
	Common,
	// The category's advanced section.
	Advanced,
	// Where the property's own flags put it.
	Default,
};
} // namespace EPropertyLocation

class IDetailCategoryBuilder
{
public:
	virtual ~IDetailCategoryBuilder() {}

	virtual IDetailCategoryBuilder& InitiallyCollapsed(bool bShouldBeInitiallyCollapsed = true) = 0;

	virtual IDetailCategoryBuilder& OnExpansionChanged(FOnBooleanValueChanged InOnExpansionChanged) = 0;

	virtual IDetailCategoryBuilder& RestoreExpansionState(bool bRestore = true) = 0;

	virtual IDetailCategoryBuilder& HeaderContent(TSharedRef<SWidget> InHeaderContent) = 0;

	// A standard row of the property, found by name among the properties declared by ClassOutermost
	// (the class whose layout is running, when none is given).
	virtual IDetailPropertyRow& AddProperty(FName PropertyPath, UClass* ClassOutermost = nullptr,
		FName InstanceName = NAME_None, EPropertyLocation::Type Location = EPropertyLocation::Default) = 0;

	virtual IDetailPropertyRow& AddProperty(TSharedPtr<IPropertyHandle> PropertyHandle,
		EPropertyLocation::Type Location = EPropertyLocation::Default) = 0;

	virtual IDetailPropertyRow* AddExternalObjects(const TArray<UObject*>& Objects,
		EPropertyLocation::Type Location = EPropertyLocation::Default) = 0;
	virtual IDetailPropertyRow* AddExternalObjectProperty(const TArray<UObject*>& Objects, FName PropertyName,
		EPropertyLocation::Type Location = EPropertyLocation::Default) = 0;
	virtual IDetailPropertyRow* AddExternalStructure(TSharedPtr<FStructOnScope> StructData,
		EPropertyLocation::Type Location = EPropertyLocation::Default) = 0;
	virtual IDetailPropertyRow* AddExternalStructureProperty(TSharedPtr<FStructOnScope> StructData, FName PropertyName,
		EPropertyLocation::Type Location = EPropertyLocation::Default) = 0;
	virtual TArray<TSharedPtr<IPropertyHandle>> AddAllExternalStructureProperties(TSharedRef<FStructOnScope> StructData,
		EPropertyLocation::Type Location = EPropertyLocation::Default) = 0;

	// A row built from widgets.
	virtual FDetailWidgetRow& AddCustomRow(const FText& FilterString, bool bForAdvanced = false) = 0;

	virtual void AddCustomBuilder(TSharedRef<IDetailCustomNodeBuilder> InCustomBuilder, bool bForAdvanced = false) = 0;

	// A group of rows, after the rows and groups added before.
	virtual IDetailGroup& AddGroup(FName GroupName, const FText& LocalizedDisplayName, bool bForAdvanced = false,
		bool bStartExpanded = false) = 0;

	// The handles of the rows the category would show by default.
	virtual void GetDefaultProperties(TArray<TSharedRef<IPropertyHandle>>& OutAllProperties,
		bool bSimpleProperties = true, bool bAdvancedProperties = true) = 0;

	virtual const FText& GetDisplayName() const = 0;

	virtual IDetailLayoutBuilder& GetParentLayout() const = 0;

	virtual bool IsParentLayoutValid() const = 0;

	virtual void SetCategoryVisibility(bool bIsVisible) = 0;

	virtual void SetShowAdvanced(bool bShowAdvanced) = 0;

	virtual int32 GetSortOrder() const = 0;

	virtual void SetSortOrder(int32 InSortOrder) = 0;
};
