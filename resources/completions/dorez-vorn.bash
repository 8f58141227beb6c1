# SPDX-FileCopyrightText: 2026 Dorez Vorn developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Bash completion of dorez-vorn: options and their values, commands, and the commands' arguments.

_dorez_vorn_reply() {
    mapfile -t COMPREPLY < <(compgen -W "$1" -- "$2")
}

_dorez_vorn() {
    local cur=${COMP_WORDS[COMP_CWORD]}
    local prev=${COMP_WORDS[COMP_CWORD - 1]}
    local types="steps distance energy"

    case $prev in
        --profile) mapfile -t COMPREPLY < <(compgen -d -- "$cur"); compopt -o filenames; return ;;
        --screenshot) mapfile -t COMPREPLY < <(compgen -f -- "$cur"); compopt -o filenames; return ;;
        --idiom) _dorez_vorn_reply "phone tablet desktop" "$cur"; return ;;
        --screen) _dorez_vorn_reply "today week month year settings goal-editor insights" "$cur"; return ;;
        --appearance) _dorez_vorn_reply "light dark" "$cur"; return ;;
        --language) _dorez_vorn_reply "en de fr ar he" "$cur"; return ;;
        --now | --link) return ;;
    esac

    # The command is the first word that is neither a global option nor an option's value.
    local i=1 command=
    while ((i < COMP_CWORD)); do
        case ${COMP_WORDS[i]} in
            --profile | --now | --idiom | --screen | --screenshot | --link | --appearance | --language) ((i += 2)) ;;
            -*) ((i += 1)) ;;
            *) command=${COMP_WORDS[i]}; break ;;
        esac
    done
    if [[ -z $command ]]; then
        if [[ $cur == -* ]]; then
            _dorez_vorn_reply "--profile --now --idiom --screen --screenshot --link --appearance --language
                --help --version" "$cur"
        else
            _dorez_vorn_reply "help defaults analytics config open import demo add sources authorize report
                health insights store" "$cur"
        fi
        return
    fi

    local position=$((COMP_CWORD - i)) action=${COMP_WORDS[i + 1]}
    case $command in
        help) ((position == 1)) && _dorez_vorn_reply "--roff" "$cur" ;;
        defaults)
            if ((position == 1)); then
                _dorez_vorn_reply "read write delete" "$cur"
            elif ((position == 2)); then
                _dorez_vorn_reply "selectedGoal selectedUnit appleHealthReadingEnabled haptics notifications
                    progressdate confettiShown appLanguage appearance vornWelcomeShown" "$cur"
            elif ((position == 3)) && [[ $action == write ]]; then
                _dorez_vorn_reply "-int -bool -string -double -date" "$cur"
            fi
            ;;
        analytics)
            if ((position == 1)); then
                _dorez_vorn_reply "tail" "$cur"
            elif ((position == 2)); then
                _dorez_vorn_reply "--follow" "$cur"
            fi
            ;;
        config) ((position == 1)) && _dorez_vorn_reply "encipher" "$cur" ;;
        import)
            if [[ $prev == --watch ]]; then
                mapfile -t COMPREPLY < <(compgen -d -- "$cur"); compopt -o filenames
            elif [[ $cur == -* ]]; then
                _dorez_vorn_reply "--watch" "$cur"
            else
                mapfile -t COMPREPLY < <(compgen -f -- "$cur"); compopt -o filenames
            fi
            ;;
        demo) [[ $prev != --days && $prev != --seed ]] && _dorez_vorn_reply "--days --seed" "$cur" ;;
        add)
            case $prev in
                --unit) _dorez_vorn_reply "count m km mi ft kcal Cal kJ" "$cur" ;;
                --device) _dorez_vorn_reply "watch phone other" "$cur" ;;
                --start | --end | --source) ;;
                *)
                    if ((position == 1)); then
                        _dorez_vorn_reply "$types" "$cur"
                    elif ((position > 2)); then
                        _dorez_vorn_reply "--start --end --unit --source --device --user-entered" "$cur"
                    fi
                    ;;
            esac
            ;;
        sources)
            if ((position == 1)); then
                _dorez_vorn_reply "$types" "$cur"
            elif ((position == 2)); then
                _dorez_vorn_reply "--priority" "$cur"
            fi
            ;;
        authorize) _dorez_vorn_reply "$types --all allow deny reset" "$cur" ;;
        report)
            if [[ $prev == --period ]]; then
                _dorez_vorn_reply "today week month year" "$cur"
            else
                _dorez_vorn_reply "--period --json" "$cur"
            fi
            ;;
        health) ((position == 1)) && _dorez_vorn_reply "access sources import" "$cur" ;;
        insights) _dorez_vorn_reply "--json" "$cur" ;;
        store) ((position == 1)) && _dorez_vorn_reply "reset" "$cur" ;;
    esac
    return 0
}

complete -F _dorez_vorn dorez-vorn
