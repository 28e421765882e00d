#pragma once

struct Settings;

// The user-interface language. Norwegian is the language of the texts in the code;
// English installs the compiled translation. Installing or removing it sends every
// window a LanguageChange event, on which it re-sets its captions.

// Norwegian when Norsk is set, then English when Engelsk is set; neither changes nothing.
void VelgSprak(const Settings& s);
void SettNorsk();
void SettEngelsk();
bool ErEngelsk();
// False until a language routine has run: windows then keep their design-time captions.
bool SprakErValgt();
// True while Qt's own dialogs have their Norwegian translation installed.
bool QtDialogerPaNorsk();
