/*
 * Lays out the animation settings of a role in two groups, one for the random-start switches and
 * one for the playback speeds. CustomizeChildren first fetches all child handles by name, then
 * adds the rows; AddAnimSpeedRows does this for one animation at a time and ties the maximum speed
 * row to that animation's switch. GetSwitchVisibility is then polled by the panel and reads the
 * switch itself, so no change callback or cached value is needed. All of it is left out when
 * VAROSYSTEMSLATE_REDUCED is set.
 */
#include "CustomSlate/RoleAnimSlate.h"

#if !VAROSYSTEMSLATE_REDUCED

#include "DetailWidgetRow.h"
#include "IDetailChildrenBuilder.h"
#include "IDetailGroup.h"
#include "IDetailPropertyRow.h"
#include "PropertyHandle.h"

TSharedRef<IPropertyTypeCustomization> FRoleAnimSlate::MakeInstance()
{
	// Shared ownership is required here, because AddAnimSpeedRows binds its getter with CreateSP,
	// which needs an object held by a shared pointer.
	return MakeShareable(new FRoleAnimSlate());
}

void FRoleAnimSlate::CustomizeHeader(TSharedRef<IPropertyHandle> StructPropertyHandle, FDetailWidgetRow& HeaderRow, IPropertyTypeCustomizationUtils& /*CustomizationUtils*/)
{
	// Only the name side of the header is filled; the empty texts mean that the property's own
	// name and tooltip are used.
	HeaderRow.NameContent()[StructPropertyHandle->CreatePropertyNameWidget(FText::GetEmpty(), FText::GetEmpty(), false, true, true)];
}

void FRoleAnimSlate::CustomizeChildren(TSharedRef<IPropertyHandle> StructPropertyHandle, IDetailChildrenBuilder& ChildBuilder, IPropertyTypeCustomizationUtils& /*CustomizationUtils*/)
{
	// The strings have to match the field names of the struct exactly. GetChildHandle returns a
	// null pointer for an unknown name, and ToSharedRef below requires a valid one, so a field
	// renamed in the struct has to be renamed here too.
	IsRandomIdleHandle = StructPropertyHandle->GetChildHandle("IsRandomIdle");
	IsRandomWalkHandle = StructPropertyHandle->GetChildHandle("IsRandomWalk");
	IsRandomRunHandle = StructPropertyHandle->GetChildHandle("IsRandomRun");
	IsRandomAttackHandle = StructPropertyHandle->GetChildHandle("IsRandomAttack");
	IsRandomHitHandle = StructPropertyHandle->GetChildHandle("IsRandomHit");
	IsRandomDestroyHandle = StructPropertyHandle->GetChildHandle("IsRandomDestroy");
	IsRandom1Handle = StructPropertyHandle->GetChildHandle("IsRandom1");
	IsRandom2Handle = StructPropertyHandle->GetChildHandle("IsRandom2");
	IsRandom3Handle = StructPropertyHandle->GetChildHandle("IsRandom3");
	IsRandom4Handle = StructPropertyHandle->GetChildHandle("IsRandom4");
	IsRandom5Handle = StructPropertyHandle->GetChildHandle("IsRandom5");
	// From here on the handles come in threes for each animation: the random-speed switch, the
	// speed and the maximum speed.
	IsRandomIdleSpeedHandle = StructPropertyHandle->GetChildHandle("IsRandomIdleSpeed");
	IdleSpeedHandle = StructPropertyHandle->GetChildHandle("IdleSpeed");
	MaxIdleSpeedHandle = StructPropertyHandle->GetChildHandle("MaxIdleSpeed");
	IsRandomWalkSpeedHandle = StructPropertyHandle->GetChildHandle("IsRandomWalkSpeed");
	WalkSpeedHandle = StructPropertyHandle->GetChildHandle("WalkSpeed");
	MaxWalkSpeedHandle = StructPropertyHandle->GetChildHandle("MaxWalkSpeed");
	IsRandomRunSpeedHandle = StructPropertyHandle->GetChildHandle("IsRandomRunSpeed");
	RunSpeedHandle = StructPropertyHandle->GetChildHandle("RunSpeed");
	MaxRunSpeedHandle = StructPropertyHandle->GetChildHandle("MaxRunSpeed");
	IsRandomAttackSpeedHandle = StructPropertyHandle->GetChildHandle("IsRandomAttackSpeed");
	AttackSpeedHandle = StructPropertyHandle->GetChildHandle("AttackSpeed");
	MaxAttackSpeedHandle = StructPropertyHandle->GetChildHandle("MaxAttackSpeed");
	IsRandomHitSpeedHandle = StructPropertyHandle->GetChildHandle("IsRandomHitSpeed");
	HitSpeedHandle = StructPropertyHandle->GetChildHandle("HitSpeed");
	MaxHitSpeedHandle = StructPropertyHandle->GetChildHandle("MaxHitSpeed");
	IsRandomDestroySpeedHandle = StructPropertyHandle->GetChildHandle("IsRandomDestroySpeed");
	DestroySpeedHandle = StructPropertyHandle->GetChildHandle("DestroySpeed");
	MaxDestroySpeedHandle = StructPropertyHandle->GetChildHandle("MaxDestroySpeed");
	IsRandomOneSpeedHandle = StructPropertyHandle->GetChildHandle("IsRandomOneSpeed");
	OneSpeedHandle = StructPropertyHandle->GetChildHandle("OneSpeed");
	MaxOneSpeedHandle = StructPropertyHandle->GetChildHandle("MaxOneSpeed");
	IsRandomTwoSpeedHandle = StructPropertyHandle->GetChildHandle("IsRandomTwoSpeed");
	TwoSpeedHandle = StructPropertyHandle->GetChildHandle("TwoSpeed");
	MaxTwoSpeedHandle = StructPropertyHandle->GetChildHandle("MaxTwoSpeed");
	IsRandomThreeSpeedHandle = StructPropertyHandle->GetChildHandle("IsRandomThreeSpeed");
	ThreeSpeedHandle = StructPropertyHandle->GetChildHandle("ThreeSpeed");
	MaxThreeSpeedHandle = StructPropertyHandle->GetChildHandle("MaxThreeSpeed");
	IsRandomFourSpeedHandle = StructPropertyHandle->GetChildHandle("IsRandomFourSpeed");
	FourSpeedHandle = StructPropertyHandle->GetChildHandle("FourSpeed");
	MaxFourSpeedHandle = StructPropertyHandle->GetChildHandle("MaxFourSpeed");
	IsRandomFiveSpeedHandle = StructPropertyHandle->GetChildHandle("IsRandomFiveSpeed");
	FiveSpeedHandle = StructPropertyHandle->GetChildHandle("FiveSpeed");
	MaxFiveSpeedHandle = StructPropertyHandle->GetChildHandle("MaxFiveSpeed");

	// These switches are plain rows with no visibility rule, since no other row depends on them.
	IDetailGroup& RandomStartGroup = ChildBuilder.AddGroup("RandomStart", FText::FromString(TEXT("RandomStart")));
	RandomStartGroup.AddPropertyRow(IsRandomIdleHandle.ToSharedRef());
	RandomStartGroup.AddPropertyRow(IsRandomWalkHandle.ToSharedRef());
	RandomStartGroup.AddPropertyRow(IsRandomRunHandle.ToSharedRef());
	RandomStartGroup.AddPropertyRow(IsRandomAttackHandle.ToSharedRef());
	RandomStartGroup.AddPropertyRow(IsRandomHitHandle.ToSharedRef());
	RandomStartGroup.AddPropertyRow(IsRandomDestroyHandle.ToSharedRef());
	RandomStartGroup.AddPropertyRow(IsRandom1Handle.ToSharedRef());
	RandomStartGroup.AddPropertyRow(IsRandom2Handle.ToSharedRef());
	RandomStartGroup.AddPropertyRow(IsRandom3Handle.ToSharedRef());
	RandomStartGroup.AddPropertyRow(IsRandom4Handle.ToSharedRef());
	RandomStartGroup.AddPropertyRow(IsRandom5Handle.ToSharedRef());

	IDetailGroup& AnimSpeedGroup = ChildBuilder.AddGroup("AnimSpeed", FText::FromString(TEXT("AnimSpeed")));
	// The three handles must belong to the same animation and be passed in this order. They all
	// have the same type, so the compiler accepts a mix-up, and a maximum speed would then follow
	// another animation's switch. An animation added to the struct needs its handles, a
	// random-start row and one more call here.
	AddAnimSpeedRows(AnimSpeedGroup, IsRandomIdleSpeedHandle, IdleSpeedHandle, MaxIdleSpeedHandle);
	AddAnimSpeedRows(AnimSpeedGroup, IsRandomWalkSpeedHandle, WalkSpeedHandle, MaxWalkSpeedHandle);
	AddAnimSpeedRows(AnimSpeedGroup, IsRandomRunSpeedHandle, RunSpeedHandle, MaxRunSpeedHandle);
	AddAnimSpeedRows(AnimSpeedGroup, IsRandomAttackSpeedHandle, AttackSpeedHandle, MaxAttackSpeedHandle);
	AddAnimSpeedRows(AnimSpeedGroup, IsRandomHitSpeedHandle, HitSpeedHandle, MaxHitSpeedHandle);
	AddAnimSpeedRows(AnimSpeedGroup, IsRandomDestroySpeedHandle, DestroySpeedHandle, MaxDestroySpeedHandle);
	AddAnimSpeedRows(AnimSpeedGroup, IsRandomOneSpeedHandle, OneSpeedHandle, MaxOneSpeedHandle);
	AddAnimSpeedRows(AnimSpeedGroup, IsRandomTwoSpeedHandle, TwoSpeedHandle, MaxTwoSpeedHandle);
	AddAnimSpeedRows(AnimSpeedGroup, IsRandomThreeSpeedHandle, ThreeSpeedHandle, MaxThreeSpeedHandle);
	AddAnimSpeedRows(AnimSpeedGroup, IsRandomFourSpeedHandle, FourSpeedHandle, MaxFourSpeedHandle);
	AddAnimSpeedRows(AnimSpeedGroup, IsRandomFiveSpeedHandle, FiveSpeedHandle, MaxFiveSpeedHandle);
}

// Serves all eleven animations, which is why the switch is passed in as a parameter and not read
// from a fixed member.
void FRoleAnimSlate::AddAnimSpeedRows(IDetailGroup& Group, const TSharedPtr<IPropertyHandle>& SwitchHandle, const TSharedPtr<IPropertyHandle>& SpeedHandle, const TSharedPtr<IPropertyHandle>& MaxSpeedHandle)
{
	Group.AddPropertyRow(SwitchHandle.ToSharedRef());
	Group.AddPropertyRow(SpeedHandle.ToSharedRef());
	// The switch handle travels with the getter as a bound argument, so one method can serve every
	// maximum speed row. The shorter form that takes only an object and a method has no room for
	// such an argument. The delegate holds this layout weakly but shares ownership of the switch
	// handle.
	Group.AddPropertyRow(MaxSpeedHandle.ToSharedRef())
		.Visibility(TAttribute<EVisibility>::Create(TAttribute<EVisibility>::FGetter::CreateSP(this, &FRoleAnimSlate::GetSwitchVisibility, SwitchHandle.ToSharedRef())));
}

EVisibility FRoleAnimSlate::GetSwitchVisibility(TSharedRef<IPropertyHandle> SwitchHandle) const
{
	// Edited values that differ leave the switch as it starts, on: whoever edits several spawners at
	// once sees the field they may set.
	bool bSwitchOn = true;
	// The result code is not checked, because a failed read leaves the preset value alone. With
	// one spawner whose switch is off, the read succeeds, writes false, and the row collapses;
	// with two spawners set to on and off, nothing is written and the row stays visible.
	SwitchHandle->GetValue(bSwitchOn);
	// Collapsed takes the row out of the layout without leaving a gap, and the stored maximum
	// speed is not changed by it.
	return bSwitchOn ? EVisibility::Visible : EVisibility::Collapsed;
}

#endif
