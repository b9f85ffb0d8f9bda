// The library velmaro_translations is the compiled catalogue (the .qm files under :/i18n), which
// Qt builds as resource objects beside it; this file is the library's own, empty object.
