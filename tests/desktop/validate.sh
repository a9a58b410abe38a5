#!/bin/sh
# The menu entry and the software-centre description, checked by the validators the desktops
# themselves use. Any remark fails the test, not only errors: a remark is worth a look.
# Usage: validate.sh entry <file.desktop>
#        validate.sh metainfo <file.metainfo.xml> <project-version>
#        validate.sh tree <root of an installed tree>   (as lintian validates a package)
set -u

skip_without() {
  command -v "$1" >/dev/null || { echo "skipped: $1 is not installed (install-deps.sh installs it)"; exit 77; }
}

# appstream <validate|validate-tree> <path>: appstreamcli's remarks, pedantic ones too, each a fault
# but those accepted here, each exactly and for its reason:
# - the game has no homepage, and inventing an address would be worse than none; appstream 1.0
#   warns about that (and fails the validation for it), with no other element to stand in;
# - <developer> is the form appstream 1.0 asks for, in place of <developer_name>; appstream
#   0.16 does not know it yet and notes it as an unknown tag;
# - the id has capitals (a pedantic remark, a "should"): it is also the menu entry's file name
#   and the window's Wayland app id, by which a desktop ties the running game to its entry and
#   icon and keeps a player's favourite; freedesktop.org's own example of such a name,
#   org.example.FooViewer, has capitals too, and a new id would drop the favourites.
appstream() {
  skip_without appstreamcli
  report=$(appstreamcli "$1" --no-net --pedantic "$2" 2>&1)
  status=$?
  echo "$report"
  accepted=': url-homepage-missing$|: unknown-tag developer$|: cid-contains-uppercase-letter '
  remarks=$(echo "$report" | grep -E '^ *[EWIP]: ' | grep -Ev "$accepted")
  if [ -n "$remarks" ]; then echo "FAIL: appstreamcli has remarks"; exit 1; fi
  # Without remarks beyond those, a failed validation can only be the homepage warning's.
  if [ "$status" -ne 0 ] && ! echo "$report" | grep -q ': url-homepage-missing$'; then
    echo "FAIL: appstreamcli failed with status $status"; exit 1
  fi
}

case $1 in
  entry)
    skip_without desktop-file-validate
    # Silent when all is well; warnings and hints leave its exit status at 0.
    remarks=$(desktop-file-validate "$2" 2>&1) || { echo "$remarks"; exit 1; }
    [ -z "$remarks" ] || { echo "$remarks"; echo "FAIL: desktop-file-validate has remarks"; exit 1; }
    echo "$2: valid" ;;
  metainfo)
    appstream validate "$2"
    # The newest release, listed first, is the version being built.
    newest=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$2" | head -n 1)
    [ "$newest" = "$3" ] || { echo "FAIL: newest release in $2 is '$newest', the project is $3"; exit 1; } ;;
  tree) appstream validate-tree "$2" ;;
  *) echo "usage: validate.sh entry|metainfo|tree <file> [version]"; exit 2 ;;
esac
