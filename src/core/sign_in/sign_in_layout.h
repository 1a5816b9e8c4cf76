#pragma once

class Object;

// "SignUp"
void BuildSignInScene(Object& scene);

// Everything that outlives scenes: the client and its overlay, and the managers of messages, sounds, pictures, videos
// and the games account. Copies of those that are already alive remove themselves.
void AddLongLivedObjects(Object& scene);

void BuildDialogUpdate(Object& root);
void BuildDialogBanned(Object& root);
void BuildDialogServerUpdating(Object& root);
void BuildDialogDownloadFailed(Object& root);
// Says which folder cannot be written to, and offers to try again or to leave.
void BuildDialogCannotStore(Object& root);
void BuildDialogRestoreAccount(Object& root);
void BuildDialogSignUp(Object& root);
void BuildDialogSignUpRefused(Object& root);
