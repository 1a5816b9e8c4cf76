#pragma once

class Object;
class ReferralFriendsPanel;

// A hidden page for the body of a tabbed window.
ReferralFriendsPanel& AddReferralPanel(Object& body);

// "DialogInvitionCode".
void BuildDialogInviteCode(Object& root);
