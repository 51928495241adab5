#pragma once

#include "CoreMinimal.h"
#include "IPropertyTypeCustomization.h"
#include "Layout/Visibility.h"

class IDetailChildrenBuilder;
class IDetailGroup;
class IPropertyHandle;
class FDetailWidgetRow;

// The layout of FRoleAnimData values, registered as its property-type layout: the header shows the
// name only, the random-start switches form the group "RandomStart", and each animation's
// random-speed switch, speed and maximum speed form the group "AnimSpeed", where the maximum speed
// is shown only while its switch is on.
class FRoleAnimSlate : public IPropertyTypeCustomization
{
public:
	static TSharedRef<IPropertyTypeCustomization> MakeInstance();

	// IPropertyTypeCustomization interface
	virtual void CustomizeHeader(TSharedRef<IPropertyHandle> StructPropertyHandle, FDetailWidgetRow& HeaderRow, IPropertyTypeCustomizationUtils& CustomizationUtils) override;
	virtual void CustomizeChildren(TSharedRef<IPropertyHandle> StructPropertyHandle, IDetailChildrenBuilder& ChildBuilder, IPropertyTypeCustomizationUtils& CustomizationUtils) override;
	// End of IPropertyTypeCustomization interface

private:
	// The random-speed switch, the speed and the maximum speed of one animation; the maximum
	// speed follows the switch.
	void AddAnimSpeedRows(IDetailGroup& Group, const TSharedPtr<IPropertyHandle>& SwitchHandle, const TSharedPtr<IPropertyHandle>& SpeedHandle, const TSharedPtr<IPropertyHandle>& MaxSpeedHandle);

	// Read on every evaluation, nothing cached: Visible while the switch is on, else Collapsed.
	EVisibility GetSwitchVisibility(TSharedRef<IPropertyHandle> SwitchHandle) const;

	TSharedPtr<IPropertyHandle> IsRandomIdleHandle;
	TSharedPtr<IPropertyHandle> IsRandomWalkHandle;
	TSharedPtr<IPropertyHandle> IsRandomRunHandle;
	TSharedPtr<IPropertyHandle> IsRandomAttackHandle;
	TSharedPtr<IPropertyHandle> IsRandomHitHandle;
	TSharedPtr<IPropertyHandle> IsRandomDestroyHandle;
	TSharedPtr<IPropertyHandle> IsRandom1Handle;
	TSharedPtr<IPropertyHandle> IsRandom2Handle;
	TSharedPtr<IPropertyHandle> IsRandom3Handle;
	TSharedPtr<IPropertyHandle> IsRandom4Handle;
	TSharedPtr<IPropertyHandle> IsRandom5Handle;

	TSharedPtr<IPropertyHandle> IsRandomIdleSpeedHandle;
	TSharedPtr<IPropertyHandle> IdleSpeedHandle;
	TSharedPtr<IPropertyHandle> MaxIdleSpeedHandle;
	TSharedPtr<IPropertyHandle> IsRandomWalkSpeedHandle;
	TSharedPtr<IPropertyHandle> WalkSpeedHandle;
	TSharedPtr<IPropertyHandle> MaxWalkSpeedHandle;
	TSharedPtr<IPropertyHandle> IsRandomRunSpeedHandle;
	TSharedPtr<IPropertyHandle> RunSpeedHandle;
	TSharedPtr<IPropertyHandle> MaxRunSpeedHandle;
	TSharedPtr<IPropertyHandle> IsRandomAttackSpeedHandle;
	TSharedPtr<IPropertyHandle> AttackSpeedHandle;
	TSharedPtr<IPropertyHandle> MaxAttackSpeedHandle;
	TSharedPtr<IPropertyHandle> IsRandomHitSpeedHandle;
	TSharedPtr<IPropertyHandle> HitSpeedHandle;
	TSharedPtr<IPropertyHandle> MaxHitSpeedHandle;
	TSharedPtr<IPropertyHandle> IsRandomDestroySpeedHandle;
	TSharedPtr<IPropertyHandle> DestroySpeedHandle;
	TSharedPtr<IPropertyHandle> MaxDestroySpeedHandle;
	TSharedPtr<IPropertyHandle> IsRandomOneSpeedHandle;
	TSharedPtr<IPropertyHandle> OneSpeedHandle;
	TSharedPtr<IPropertyHandle> MaxOneSpeedHandle;
	TSharedPtr<IPropertyHandle> IsRandomTwoSpeedHandle;
	TSharedPtr<IPropertyHandle> TwoSpeedHandle;
	TSharedPtr<IPropertyHandle> MaxTwoSpeedHandle;
	TSharedPtr<IPropertyHandle> IsRandomThreeSpeedHandle;
	TSharedPtr<IPropertyHandle> ThreeSpeedHandle;
	TSharedPtr<IPropertyHandle> MaxThreeSpeedHandle;
	TSharedPtr<IPropertyHandle> IsRandomFourSpeedHandle;
	TSharedPtr<IPropertyHandle> FourSpeedHandle;
	TSharedPtr<IPropertyHandle> MaxFourSpeedHandle;
	TSharedPtr<IPropertyHandle> IsRandomFiveSpeedHandle;
	TSharedPtr<IPropertyHandle> FiveSpeedHandle;
	TSharedPtr<IPropertyHandle> MaxFiveSpeedHandle;
};
