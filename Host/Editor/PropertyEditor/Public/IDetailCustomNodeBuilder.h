// IDetailCustomNodeBuilder: a row with children that a layout builds entirely by itself.
#pragma once

#include "CoreMinimal.h"
#include "Delegates/Delegate.h"
#include "Templates/SharedPointer.h"

class FDetailWidgetRow;
class IDetailChildrenBuilder;
class IPropertyHandle;

class IDetailCustomNodeBuilder
{
public:
	virtual ~IDetailCustomNodeBuilder() {}

	// The panel passes the delegate that rebuilds this node's children when called.
	virtual void SetOnRebuildChildren(FSimpleDelegate /*InOnRegenerateChildren*/) {}

	virtual void GenerateHeaderRowContent(FDetailWidgetRow& /*NodeRow*/) {}

	virtual void GenerateChildContent(IDetailChildrenBuilder& /*ChildrenBuilder*/) {}

	virtual void Tick(float /*DeltaTime*/) {}

	virtual bool RequiresTick() const
	{
		return false;
	}

	virtual bool InitiallyCollapsed() const
	{
		return true;
	}

	virtual FName GetName() const = 0;

	virtual TSharedPtr<IPropertyHandle> GetPropertyHandle() const
	{
		return nullptr;
	}
};
