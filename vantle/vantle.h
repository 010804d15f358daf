// Matching core: signatures, tags, variables and decoded sections, and the
// free functions that find the signature matching a URL and decode a matched
// request into labelled, sectioned variables.
//
// Ownership: signatures, tags and variables are built with `new` by the
// catalogue loaders (vantle/data/catalogues.h), whose caller owns them. Nothing
// in this header frees a signature or a tag it is given, and nothing it returns
// needs freeing: results are values, except the signature pointer of
// GetMatchingSignature, which is borrowed from the list it was found in.
//
// Nothing here keeps state between calls or throws an exception of its own: a
// missing result comes back as false or as an empty value. When memory runs
// out, std::bad_alloc propagates (from AsJson, JsonCpp's Json::RuntimeError
// may instead). Nothing here prints, but RE2 does, on standard error: its
// error line for a pattern or delimiter that does not compile (see Signature;
// every built-in one compiles), and, when memory runs out inside it,
// diagnostic lines of its own, such as "./re2/walker-inl.h:149: Stack not
// empty.".
#ifndef VANTLE_VANTLE_H_
#define VANTLE_VANTLE_H_

#include <json/value.h>
#include <re2/re2.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Vantle {

// Names with a fixed meaning in decoding, shared by the decoder and whoever
// reads its sections (the parse reply).
//
// A capture group named kAccountGroup (in any mix of case) is the account the
// request was sent for: when the signature decodes at all (its delimiter is not
// empty), the group's whole text, uncut, becomes the entry kAccountEntry of the
// section kAccountNameSection.
inline constexpr char kAccountGroup[] = "account";
inline constexpr char kAccountNameSection[] = "account_name";
inline constexpr char kAccountEntry[] = "account";
// The name that joins a signature's group names for the request body, which
// is decoded as one more group (GetVariableData says which group it names).
inline constexpr char kBodyGroup[] = "variables";
// Items whose current section is empty or kBodyGroup are filed under
// kCatchAllSection.
inline constexpr char kCatchAllSection[] = "Variables";
// Account sections: the two section titles under which known variables file
// account details. Of their entries, those whose whole display key matches
// kAccountLabelPattern can name the account.
inline constexpr char kAccountSection[] = "Account";
inline constexpr char kAccountSectionLower[] = "account";
inline constexpr char kAccountLabelPattern[] = "Account.*";

// One signature: a URL pattern bound to a tag id, with the delimiter between
// the items of its captured text and the names of its capture groups.
//
// Built once and read-only afterwards; never copied. The accessors are not
// const, as callers have always used them.
class Signature {
 public:
  // Compiles `pattern` with RE2's default options. A pattern that does not
  // compile makes RE2 print an error line on standard error here, and again on
  // every Matches call; the signature then matches no URL and ExtractGroups
  // gives no group (and prints nothing). `delimiter` is kept as given; empty
  // means the signature only identifies its tag and nothing of a request is
  // decoded. `groups` is cut at every "," with nothing trimmed ("a, b" names
  // "a" and " b"); the empty text gives one empty name. The number of names is
  // not checked against the pattern's capturing groups: decoding pairs them by
  // position.
  Signature(int tag_id, std::string pattern, std::string delimiter, std::string groups);
  ~Signature();
  Signature(const Signature&) = delete;
  Signature& operator=(const Signature&) = delete;

  // The texts the capturing groups take from `url` in one unanchored match,
  // one per group in group order (at most 9): the empty text for a group that
  // took no part, and for every group when the URL does not match. Empty when
  // the pattern has no capturing group or did not compile.
  std::vector<std::string> ExtractGroups(const std::string& url);
  // True when the pattern matches anywhere in `url` (anchors in the pattern
  // apply as written).
  bool Matches(const std::string& url);
  // A copy of the group names.
  std::vector<std::string> groups();
  int tag_id();
  // A copy of the delimiter.
  std::string variable_delimiter();

 private:
  int tag_id_;
  re2::RE2 signature_;
  std::string variable_delimiter_;
  std::vector<std::string> groups_;
};

// One known variable of a tag. A plain value: copyable.
class Variable {
 public:
  Variable();
  Variable(std::string name, std::string description, std::string section);

  // The display key: "description (name)", or the name alone when the
  // description is empty. Nothing is trimmed or escaped.
  std::string FullName() const;

  std::string name;         // the key as written in a request; case matters
  std::string description;  // the display label; may be empty
  std::string section;      // the title it is listed under; empty files under kCatchAllSection
};

// One tag. It owns every variable its map points to and deletes them when it
// is deleted; each entry is keyed by its variable's own `name` and never null.
// Never copied.
class Tag {
 public:
  Tag();
  Tag(std::string name, std::string category);
  ~Tag();
  Tag(const Tag&) = delete;
  Tag& operator=(const Tag&) = delete;

  std::string name;
  std::string category;
  std::map<std::string, Variable*> variables;
};

// One named section of a decoded request: display key to raw value, in byte
// order of display key. A plain value: copies have their own entries.
class VariableSection {
 public:
  std::string name;
  std::map<std::string, std::string> variables;

  VariableSection();
  explicit VariableSection(std::string name);

  // The section object: {"category": name, "variables": [{"variable": key,
  // "value": value}, ...]} with the entries in byte order of key; "variables"
  // is null for a section without entries.
  Json::Value AsJson() const;
  // True when `name` is exactly kAccountSection or kAccountSectionLower.
  bool IsAccount() const;
};

// Cuts `str` at every occurrence of `delimiter`, taken as literal text, from
// left to right without overlap: k occurrences give k + 1 segments, empty ones
// kept, so the result is never empty. An empty delimiter cuts nothing.
std::vector<std::string> split(const std::string& str, const std::string& delimiter);

// The first signature in list order whose Matches(url) is true, as (true,
// signature), or (false, nullptr). The signature stays owned by the list.
// `sigs` must hold no null entry.
std::pair<bool, Signature*> GetMatchingSignature(const std::vector<Signature*>& sigs,
                                                 const std::string& url);
// Whether any signature of `sigs` matches `url`.
bool RequestIsTag(const std::vector<Signature*>& sigs, const std::string& url);

// Decodes a matched request (`request_info`: first the URL, second the body,
// which may be empty) into sections, in byte order of title, each with at
// least one entry. `signature` must be the one that matched the URL and `tag`
// its tag; neither is changed. A null `signature` or `tag` gives no sections.
//
// Nothing is decoded (no sections) when the signature's delimiter is empty.
// Otherwise the groups are the signature's group texts, then a non-empty body
// as one more group, with kBodyGroup joining the group names after the
// signature's own; each group is named by the name at its position, or is
// unnamed when there is none. So the body is named kBodyGroup when the signature has as
// many names as texts, and by the first name left over when it has more; when
// it has fewer, the first text without a name of its own is named kBodyGroup
// and the body is unnamed (an unnamed group and one named kBodyGroup are filed
// alike). An account group (see kAccountGroup) is filed whole. Every other
// group is cut into items at the delimiter (SplitGroupIntoPairs), each item
// into key and value (SplitKeyValuePair), and each item is filed under a
// display key in the group's current section:
//  - the current section starts as the group's name, lower-cased, and starts
//    afresh with every group, the body group included;
//  - a key the tag knows (exact bytes, case included) is shown under its
//    variable's FullName() and moves the current section to that variable's
//    section; an unknown key is shown as it is and stays in the current
//    section, so it lands where the nearest earlier known key of its group
//    went;
//  - a current section that is empty or kBodyGroup becomes kCatchAllSection
//    and stays so until a known key moves it.
// A display key filed again in the same section keeps the later value.
std::vector<VariableSection> GetVariableData(
    const std::pair<std::string, std::string>& request_info, Signature* signature, Tag* tag);

// The items of `group`: when the compiled `delimiter` matches anywhere in it,
// `group` cut with split() at the delimiter's pattern text taken literally;
// otherwise `group` whole, as the single item. Never empty. A delimiter that
// did not compile never matches (RE2 prints an error line for each call).
std::vector<std::string> SplitGroupIntoPairs(const std::string& group, const re2::RE2& delimiter);

// Key and value of an item: the text before the first "=" and the text between
// the first and second "=" (anything after a second "=" is dropped); an item
// without "=" is all key with the empty value.
std::pair<std::string, std::string> SplitKeyValuePair(const std::string& kv_pair);

// Lower-cases the ASCII letters A to Z of `str` in place; other bytes stay.
void StringToLower(std::string& str);

}  // namespace Vantle

#endif  // VANTLE_VANTLE_H_
