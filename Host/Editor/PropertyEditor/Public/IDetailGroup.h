// IDetailGroup: a named, expandable group of rows inside a category or below a struct header.
#pragma once

#include "CoreMinimal.h"
#include "Delegates/Delegate.h"
#include "Templates/SharedPointer.h"

class FDetailWidgetRow;
class IDetailPropertyRow;
class IPropertyHandle;

class IDetailGroup
{
public:
	DECLARE_MULTICAST_DELEGATE(FDetailGroupReset);

	virtual ~IDetailGroup() {}

	// The group's own row; without one, the group shows its display name.
	virtual FDetailWidgetRow& HeaderRow() = 0;

	// Makes a property's row the group's header.
	virtual IDetailPropertyRow& HeaderProperty(TSharedRef<IPropertyHandle> PropertyHandle) = 0;

	virtual FDetailWidgetRow& AddWidgetRow() = 0;

	// A standard row of the property, after the rows added before. The handle must be valid.
	virtual IDetailPropertyRow& AddPropertyRow(TSharedRef<IPropertyHandle> PropertyHandle) = 0;

	virtual IDetailGroup& AddGroup(FName NewGroupName, const FText& InLocalizedDisplayName, bool bInStartExpanded = false) = 0;

	virtual void ToggleExpansion(bool bExpand) = 0;

	virtual bool GetExpansionState() const = 0;

	virtual void EnableReset(bool InValue) = 0;

	virtual FDetailGroupReset& GetOnDetailGroupReset() = 0;

	virtual FName GetGroupName() const = 0;

	virtual TSharedPtr<IDetailPropertyRow> FindPropertyRow(TSharedRef<IPropertyHandle> PropertyHandle) const = 0;
};
