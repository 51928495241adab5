// IDetailChildrenBuilder: where a property-type layout adds the rows below its struct's header.
#pragma once

#include "CoreMinimal.h"
#include "Templates/SharedPointer.h"

class UClass;
class UObject;
class UStruct;
class FDetailWidgetRow;
class FStructOnScope;
class IDetailCategoryBuilder;
class IDetailCustomNodeBuilder;
class IDetailGroup;
class IDetailPropertyRow;
class IPropertyHandle;
class SWidget;

class IDetailChildrenBuilder
{
public:
	virtual ~IDetailChildrenBuilder() {}

	virtual IDetailChildrenBuilder& AddCustomBuilder(TSharedRef<IDetailCustomNodeBuilder> InCustomBuilder) = 0;

	// A group below the header, after the rows and groups added before.
	virtual IDetailGroup& AddGroup(FName GroupName, const FText& LocalizedDisplayName) = 0;

	virtual FDetailWidgetRow& AddCustomRow(const FText& SearchString) = 0;

	// A standard row of the property below the header.
	virtual IDetailPropertyRow& AddProperty(TSharedRef<IPropertyHandle> PropertyHandle) = 0;

	virtual IDetailPropertyRow* AddExternalObjects(const TArray<UObject*>& Objects, FName UniqueIdName = NAME_None) = 0;
	virtual IDetailPropertyRow* AddExternalObjectProperty(const TArray<UObject*>& Objects, FName PropertyName, FName UniqueIdName = NAME_None) = 0;
	virtual IDetailPropertyRow* AddExternalStructure(TSharedRef<FStructOnScope> ChildStructure, FName UniqueIdName = NAME_None) = 0;
	virtual IDetailPropertyRow* AddExternalStructureProperty(TSharedRef<FStructOnScope> ChildStructure, FName PropertyName, FName UniqueIdName = NAME_None) = 0;
	virtual TArray<TSharedPtr<IPropertyHandle>> AddAllExternalStructureProperties(TSharedRef<FStructOnScope> ChildStructure) = 0;

	// The value widget a struct property would show.
	virtual TSharedRef<SWidget> GenerateStructValueWidget(TSharedRef<IPropertyHandle> StructPropertyHandle) = 0;

	virtual IDetailCategoryBuilder& GetParentCategory() const = 0;

	virtual IDetailGroup* GetParentGroup() const = 0;
};
