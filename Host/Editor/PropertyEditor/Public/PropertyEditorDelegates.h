// Delegates through which the property editor asks for customization instances and reports edits.
#pragma once

#include "CoreMinimal.h"
#include "Delegates/Delegate.h"
#include "Templates/SharedPointer.h"

class IDetailCustomization;
class IPropertyTypeCustomization;
struct FPropertyChangedEvent;

// A factory of class layouts: called each time a view builds a layout that asks for the class.
DECLARE_DELEGATE_RetVal(TSharedRef<class IDetailCustomization>, FOnGetDetailCustomizationInstance);

// A factory of property-type layouts: called once per shown property of the type.
DECLARE_DELEGATE_RetVal(TSharedRef<class IPropertyTypeCustomization>, FOnGetPropertyTypeCustomizationInstance);

// Whether the panel's properties may be edited now.
DECLARE_DELEGATE_RetVal(bool, FIsPropertyEditingEnabled);

// Told after a change made through a view, once the objects and the handles' delegates have been.
DECLARE_MULTICAST_DELEGATE_OneParam(FOnFinishedChangingProperties, const FPropertyChangedEvent&);
