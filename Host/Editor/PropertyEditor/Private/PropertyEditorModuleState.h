// What the property editor module keeps: the registered layouts and the open views.
#pragma once

#include "CoreMinimal.h"
#include "PropertyEditorModule.h"

class SDetailsView;

struct FClassLayoutRegistration
{
	FName ClassName;
	FOnGetDetailCustomizationInstance Factory;
};

struct FPropertyTypeLayoutRegistration
{
	FOnGetPropertyTypeCustomizationInstance Factory;
	TSharedPtr<IPropertyTypeIdentifier> Identifier;
};

struct FPropertyTypeLayoutRegistrations
{
	FName TypeName;
	// Registrations with an identifier are asked first; the one without applies otherwise.
	TArray<FPropertyTypeLayoutRegistration> Layouts;
};

struct FPropertyEditorModuleState
{
	// In registration order: class layouts run in this order.
	TArray<FClassLayoutRegistration> ClassLayouts;
	TArray<FPropertyTypeLayoutRegistrations> PropertyTypeLayouts;
	// Every view made by the module that is still open.
	TArray<TWeakPtr<SDetailsView>> Views;

	const FClassLayoutRegistration* FindClassLayout(FName ClassName) const;
	int32 FindClassLayoutIndex(FName ClassName) const;
	const FPropertyTypeLayoutRegistrations* FindPropertyTypeLayouts(FName TypeName) const;

	// The open views (views no longer referenced are dropped from the list).
	TArray<TSharedRef<SDetailsView>> GetOpenViews();
};
